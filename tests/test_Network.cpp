// Consistency of the generated sample network: stations, layouts, timetables
// along each line, terminating trains and the database file.
#include "Network.h"
#include "StationDatabase.h"
#include "StationFormFixture.h"
#include "StationTable.h"

#include "DBMemo.h"
#include "OutlookBar.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <set>

using namespace network;

namespace {

// Every line must end in CR LF, including the last one. A trailing piece without it is reported
// but still returned. "a\r\nb\r\n" gives {"a", "b"}, and an empty text gives no lines.
std::vector<std::string> TextLines(const std::string& text) {
    std::vector<std::string> out;
    size_t p = 0;
    while (p < text.size()) {
        size_t e = text.find("\r\n", p);
        EXPECT_NE(e, std::string::npos) << "line without CR LF in: " << text;
        if (e == std::string::npos) e = text.size();
        out.push_back(text.substr(p, e - p));
        p = e + 2;
    }
    return out;
}

// Commas and spaces both separate items, and runs of them give no empty items: "06: 01,15" splits
// into "06:", "01" and "15".
std::vector<std::string> Items(const std::string& line) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : line) {
        if (c == ',' || c == ' ') {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

// One train at a station: a stop (key = the entry's codes) or a pass.
struct Event {
    int minute; // from 00:00 of the service day; hours 00 to 03 count as 24 to 27
    int track;
    std::string key; // "" for a passing train
    // A four-character key is two two-letter codes, and the second one is the destination. A
    // two-character key is its own destination code.
    std::string Dest() const { return key.size() == 4 ? key.substr(2) : key; }
};

// The item must be two digits and a colon, and atoi reads the leading digits. Hours 00 to 03 are
// shifted by 24, so "01:" gives 25 and 01:10 sorts after 23:50.
int HourOf(const std::string& item) {
    static const std::regex hourItem("[0-2][0-9]:");
    EXPECT_TRUE(std::regex_match(item, hourItem)) << item;
    int h = std::atoi(item.c_str());
    return h < 4 ? h + 24 : h;
}

struct Timetable {
    std::map<std::string, std::string> legend; // code -> text
    std::vector<Event> events;
};

Timetable Parse(const StationRow& r, int track) {
    Timetable t;
    auto lines = TextLines(r.zikoku[track - 1]);
    if (!lines.empty()) {
        for (const auto& item : Items(lines[0])) {
            EXPECT_GE(item.size(), 4u) << r.code << " legend " << item;
            t.legend[item.substr(0, 2)] = item.substr(3);
        }
        EXPECT_GE(lines.size(), 2u) << r.code;
    }
    static const std::regex twoDigitMinute("[0-5][0-9]");
    int lastMinute = -1;
    for (size_t i = 2; i < lines.size(); ++i) {
        auto items = Items(lines[i]);
        int hour = HourOf(items.at(0));
        for (size_t k = 1; k < items.size(); ++k) {
            const auto& e = items[k];
            // The last two characters of an entry are the minute, and the rest is the key. Under
            // "07:", "RPAB05" becomes minute 425 with key "RPAB".
            EXPECT_TRUE(e.size() == 4 || e.size() == 6) << r.code << " entry " << e;
            std::string mm = e.substr(e.size() - 2);
            EXPECT_TRUE(std::regex_match(mm, twoDigitMinute)) << r.code << " " << e;
            int minute = hour * 60 + std::atoi(mm.c_str());
            // Stop minutes must rise strictly across the whole table, hour lines included. Passing
            // minutes below are read without that check and carry an empty key.
            EXPECT_GT(minute, lastMinute) << r.code << " track " << track << " out of order: " << e;
            lastMinute = minute;
            t.events.push_back({minute, track, e.substr(0, e.size() - 2)});
        }
    }
    for (const auto& l : TextLines(r.pZikoku[track - 1])) {
        auto items = Items(l);
        int hour = HourOf(items.at(0));
        for (size_t k = 1; k < items.size(); ++k)
            t.events.push_back({hour * 60 + std::atoi(items[k].c_str()), track, ""});
    }
    return t;
}

// The pointers point into the rows kept by StationRows, and they keep that function's order.
std::vector<const StationRow*> RowsOf(char letter) {
    std::vector<const StationRow*> v;
    for (const auto& r : StationRows())
        if (r.code[0] == letter) v.push_back(&r);
    return v;
}

// Tracks shown and the RunsRight flags of each layout, with the overrides of
// the special stations A01 and A09/H01.
struct Layout {
    std::set<int> shown;
    std::map<int, bool> runsRight;
};
Layout LayoutOf(const StationRow& r) {
    static const std::map<std::string, Layout> table = {
        {"両", {{2, 3}, {{2, false}, {3, true}}}},
        {"島1", {{1, 2}, {{1, false}, {2, true}}}},
        {"島2", {{1, 2, 3, 4}, {{1, false}, {2, false}, {3, true}, {4, true}}}},
        {"島3", {{1, 3, 4}, {{1, false}, {2, false}, {3, false}, {4, true}}}},
        {"島4", {{1, 2, 4}, {{1, false}, {2, false}, {3, false}, {4, true}}}},
        {"片1", {{1, 3}, {{1, false}, {3, true}}}},
        {"片2", {{2, 4}, {{2, false}, {4, true}}}},
        {"片3", {{1, 4}, {{1, false}, {4, true}}}},
        {"単1", {{1}, {{1, false}}}},
    };
    // table.at throws for a platform shape that is not listed. A01 then makes track 2 run
    // rightwards, and A09 and H01 make track 2 run rightwards and track 3 leftwards.
    Layout l = table.at(r.home);
    if (r.code == "A01") l.runsRight[2] = true;
    if (r.code == "A09" || r.code == "H01") {
        l.runsRight[2] = true;
        l.runsRight[3] = false;
    }
    return l;
}

// The line skipped is the station's own line, so a name shared at the interchange resolves to the
// other line.
const Line* LineWithStation(const std::string& nameJ, char except) {
    for (const auto& l : network::Lines())
        if (l.letter != except)
            for (const auto& s : l.stations)
                if (s.nameJ == nameJ) return &l;
    return nullptr;
}
int IndexIn(const Line& l, const std::string& nameJ) {
    for (size_t i = 0; i < l.stations.size(); ++i)
        if (l.stations[i].nameJ == nameJ) return int(i);
    return -1;
}
const std::string& InterchangeName() { return StationByCode("A09").nameJ; }

// Whether a train at row r bound for the station named dest runs towards the
// far end of r's line (rightwards).
bool TowardsFarEnd(const StationRow& r, const std::string& dest) {
    // The outer destination beyond A01 is always leftwards. A destination on the own line is
    // decided by comparing the two stations' positions on it.
    if (dest == Outer().a01FarDestinationJ) return false;
    const Line& own = LineByLetter(r.code[0]);
    int here = IndexIn(own, r.ekiJ);
    if (int d = IndexIn(own, dest); d >= 0) return d > here;
    const Line* other = LineWithStation(dest, own.letter);
    EXPECT_NE(other, nullptr) << "unknown destination " << dest;
    if (!other) return false;
    // For a destination on another line, the train first heads towards the interchange. Only at
    // the interchange does the direction come from the positions on the other line.
    int viaHere = IndexIn(own, InterchangeName());
    if (viaHere != here) return viaHere > here;
    return IndexIn(*other, dest) > IndexIn(*other, InterchangeName());
}

// A train bound for dest leaves line `own` at row r (the interchange) when
// its destination lies on the other line only.
bool LeavesLineAt(const StationRow& r, const std::string& dest) {
    const Line& own = LineByLetter(r.code[0]);
    // This is true only at the interchange, for a destination that is absent from the own line and
    // is not the outer destination beyond A01.
    return r.ekiJ == InterchangeName() && IndexIn(own, dest) < 0 && dest != Outer().a01FarDestinationJ;
}

struct StationTimes {
    std::vector<Event> down, up; // by direction along the row's line
    std::map<std::string, std::string> legend;
};
StationTimes TimesOf(const StationRow& r) {
    StationTimes st;
    Layout layout = LayoutOf(r);
    for (int n = 1; n <= 4; ++n) {
        Timetable t = Parse(r, n);
        // The legends of all four tracks are merged, and a code repeated on a later track
        // overwrites the earlier text.
        for (auto& [c, text] : t.legend) st.legend[c] = text;
        // A track that carries trains but has no direction in the layout is reported and skipped.
        // Going on would make runsRight.at throw.
        if (!t.events.empty() && !layout.runsRight.count(n)) {
            ADD_FAILURE() << r.code << " has trains on track " << n << " that its layout does not name";
            continue;
        }
        for (const auto& e : t.events) {
            bool right = layout.runsRight.at(n);
            if (!e.key.empty()) {
                EXPECT_TRUE(t.legend.count(e.key.substr(0, 2))) << r.code << " " << e.key;
                if (e.key.size() == 4) { EXPECT_TRUE(t.legend.count(e.key.substr(2))) << r.code << " " << e.key; }
                // A legend lookup with operator[] adds an empty text for a missing code. That miss
                // has already been reported just above.
                EXPECT_EQ(right, TowardsFarEnd(r, t.legend[e.Dest()]))
                    << r.code << " track " << n << " runs the wrong way for " << e.key;
            }
            (right ? st.down : st.up).push_back(e);
        }
    }
    return st;
}

bool Continues(const Event& from, const Event& to) {
    auto rapid = [](const Event& e) { return e.key.empty() || e.key.rfind("RP", 0) == 0; };
    // Passing trains and keys starting "RP" may follow one another, in either order. Any other
    // stop must keep the exact same key from one station to the next.
    if (from.key.empty() || to.key.empty()) return rapid(from) && rapid(to);
    return from.key == to.key;
}

} // namespace

TEST(Network, StationsInOrderWithUniqueNamesAndTheInterchangeShared) {
    const auto& rows = StationRows();
    std::vector<std::string> expected;
    // The rows must be A01 to A13, then H01 to H07, then N01 to N16: 36 rows in this order.
    for (auto [letter, count] : {std::pair{'A', 13}, {'H', 7}, {'N', 16}})
        for (int i = 1; i <= count; ++i) {
            char c[16];
            std::snprintf(c, sizeof c, "%c%02d", letter, i);
            expected.push_back(c);
        }
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].code, expected[i]);
        const Station& s = StationByCode(rows[i].code);
        EXPECT_EQ(rows[i].ekiJ, s.nameJ);
        EXPECT_EQ(rows[i].rosenJ, LineByLetter(rows[i].code[0]).nameJ);
    }
    for (const auto& line : network::Lines()) {
        std::set<std::string> j, e;
        for (const auto& s : line.stations) {
            EXPECT_TRUE(j.insert(s.nameJ).second) << s.nameJ;
            EXPECT_TRUE(e.insert(s.nameE).second) << s.nameE;
        }
        EXPECT_GE(line.trains.size(), 3u);
    }
    const Station& a09 = StationByCode("A09");
    const Station& h01 = StationByCode("H01");
    EXPECT_EQ(a09.nameJ, h01.nameJ);
    EXPECT_EQ(a09.nameE, h01.nameE);
    EXPECT_TRUE(a09.mapX == h01.mapX && a09.mapY == h01.mapY);
    // Hot spots of 10 x 10 pixels must not overlap (H01 has none).
    std::vector<const Station*> spots;
    for (const auto& line : network::Lines())
        for (const auto& s : line.stations)
            if (s.code != "H01") spots.push_back(&s);
    for (size_t i = 0; i < spots.size(); ++i) {
        // Each spot centre lies from 5 to 635 on both axes. Any two centres must differ by at
        // least 14 pixels along the x or the y axis.
        EXPECT_TRUE(spots[i]->mapX >= 5 && spots[i]->mapX <= 635 && spots[i]->mapY >= 5 && spots[i]->mapY <= 635);
        for (size_t k = i + 1; k < spots.size(); ++k)
            EXPECT_GE(std::max(std::abs(spots[i]->mapX - spots[k]->mapX), std::abs(spots[i]->mapY - spots[k]->mapY)),
                      14)
                << spots[i]->code << " " << spots[k]->code;
    }
}

TEST(Network, LayoutsFloorsPlatformsAndSignTexts) {
    std::set<std::string> homes;
    std::set<int> floors;
    // A direction sign is one or two blank-separated words followed by 方面. A platform structure is
    // 0, then digits from the set 1 and 4 to 8, then 9.
    static const std::regex homen("[^ ]+( [^ ]+)?方面");
    static const std::regex digit("[0-9]");
    static const std::regex platformStruct("0[14-8]+9");
    for (const auto& r : StationRows()) {
        homes.insert(r.home);
        floors.insert(r.floor);
        EXPECT_TRUE(std::regex_match(r.homen1, homen)) << r.code << " " << r.homen1;
        EXPECT_TRUE(std::regex_match(r.homen2, homen)) << r.code << " " << r.homen2;
        EXPECT_TRUE(std::regex_match(r.noriba1, digit)) << r.code;
        EXPECT_TRUE(std::regex_match(r.noriba2, digit)) << r.code;
        EXPECT_EQ(r.renrakuJ.empty(), r.renrakuE.empty()) << r.code;
        // Home01 serves tracks 1 and 2, Home02 tracks 3 and 4; the interchange
        // gives tracks 3 and 4 to line H.
        bool interchange = r.ekiJ == InterchangeName();
        // At the interchange, the first structure is checked against line A's trains and the
        // second against line H's trains. Elsewhere both are checked against the own line's
        // trains.
        for (auto [s, line] :
             {std::pair{&r.struct1, interchange ? 'A' : r.code[0]}, {&r.struct2, interchange ? 'H' : r.code[0]}}) {
            EXPECT_TRUE(std::regex_match(*s, platformStruct)) << r.code << " " << *s;
            for (const auto& t : LineByLetter(line).trains)
                EXPECT_LT(t.length + 50, 150 * int(s->size())) << r.code << " " << t.image;
        }
    }
    // "島3" labels no sign, and no station of its shape has signs that the
    // program writes itself: a station with it would show unlabelled signs.
    for (const char* h : {"両", "島1", "島2", "島4", "片1", "片2", "片3", "単1"}) EXPECT_TRUE(homes.count(h)) << h;
    for (int f : {3, 2, 1, -1, -2, -3, -4, -5, -6, -7}) EXPECT_TRUE(floors.count(f)) << f;
    EXPECT_EQ(StationByCode("A09").nameJ, StationByCode("H01").nameJ);
    // Index 8 is A09, because the order of the rows is fixed by the first test.
    EXPECT_FALSE(StationRows()[8].renrakuJ.empty()); // A09
}

TEST(Network, TrainTypesFitTheirDoors) {
    for (const auto& line : network::Lines())
        for (const auto& t : line.trains) {
            ASSERT_FALSE(t.doors.empty()) << t.image;
            for (size_t i = 0; i < t.doors.size(); ++i) {
                EXPECT_GE(t.doors[i], 0);
                // Each door spans 18 units and must lie within the train. A door starts at least
                // 18 after the previous one, so no two doors overlap.
                EXPECT_LE(t.doors[i] + 18, t.length) << t.image;
                if (i) { EXPECT_GE(t.doors[i], t.doors[i - 1] + 18) << t.image; }
            }
        }
    EXPECT_EQ(TrainRows().size(), 9u);
}

// Timetables parse, lie on tracks the layout shows and runs in the right
// direction, and a train that leaves one station leaves (or passes) the
// next kMinutesPerStation minutes later.
TEST(Network, TimetablesAreConsistentAlongEachLine) {
    int passing = 0;
    for (char letter : {'A', 'H', 'N'}) {
        auto rows = RowsOf(letter);
        std::vector<StationTimes> times;
        for (auto* r : rows) {
            times.push_back(TimesOf(*r));
            Layout layout = LayoutOf(*r);
            for (int n = 1; n <= 4; ++n) {
                if (!r->zikoku[n - 1].empty() || !r->pZikoku[n - 1].empty()) {
                    EXPECT_TRUE(layout.shown.count(n)) << r->code << " track " << n << " is not shown";
                }
            }
            // This counts every track with a nonempty passing table across all lines, so at least
            // one passing train must exist somewhere.
            for (const auto& p : r->pZikoku) passing += !p.empty();
        }
        // This finds an event at exactly the given minute that continues the given one. One stop
        // taking kMinutesPerStation longer would fail it.
        auto find = [](const std::vector<Event>& v, const Event& from, int minute) {
            for (const auto& e : v)
                if (e.minute == minute && Continues(from, e)) return true;
            return false;
        };
        for (size_t k = 0; k + 1 < rows.size(); ++k) {
            // Towards the far end, from k to k + 1.
            for (const auto& e : times[k].down) {
                std::string dest = e.key.empty() ? "" : times[k].legend[e.Dest()];
                // Trains whose destination is the next station end there, and trains leaving the
                // line at the interchange go on elsewhere. Neither has to appear at the next
                // station.
                if (!e.key.empty() && (e.Dest() == rows[k + 1]->end || LeavesLineAt(*rows[k], dest))) continue;
                EXPECT_TRUE(find(times[k + 1].down, e, e.minute + kMinutesPerStation))
                    << rows[k]->code << " " << e.key << " at " << e.minute << " does not reach " << rows[k + 1]->code;
            }
            // Towards the first station, from k + 1 to k.
            for (const auto& e : times[k + 1].up) {
                // Going towards the first station, only trains ending at the previous station are
                // exempt from reaching it.
                if (!e.key.empty() && e.Dest() == rows[k]->end) continue;
                EXPECT_TRUE(find(times[k].up, e, e.minute + kMinutesPerStation))
                    << rows[k + 1]->code << " " << e.key << " at " << e.minute << " does not reach " << rows[k]->code;
            }
        }
    }
    EXPECT_GT(passing, 0);
    // The service day: from about 05:30 to about 00:30, no hour 24.
    for (const auto& r : StationRows())
        for (const auto& z : r.zikoku) EXPECT_EQ(z.find("24:"), std::string::npos) << r.code;
}

TEST(Network, TerminatingTrainsAreFoundOnTheRightTracks) {
    int stations = 0;
    for (char letter : {'A', 'H', 'N'}) {
        auto rows = RowsOf(letter);
        for (size_t k = 0; k < rows.size(); ++k) {
            const StationRow& r = *rows[k];
            // A station with no END code must have no arrival tracks set.
            if (r.end.empty()) {
                EXPECT_EQ(r.cyaku1 + r.cyaku2, 0) << r.code;
                continue;
            }
            ++stations;
            EXPECT_EQ(r.end.size(), 2u);
            if (k == 0) { EXPECT_EQ(r.cyaku1, 0) << r.code; }
            if (k + 1 == rows.size()) { EXPECT_EQ(r.cyaku2, 0) << r.code; }
            EXPECT_TRUE(r.cyaku1 || r.cyaku2) << r.code;
            Layout layout = LayoutOf(r);
            // cyaku1 belongs to the previous station and goes with rightward arrivals, and cyaku2
            // belongs to the next station and goes with leftward ones. That is why the first
            // station has no cyaku1 and the last has no cyaku2.
            for (auto [cyaku, hatu, neighbour, down] :
                 {std::tuple{r.cyaku1, r.hatu1, k > 0 ? rows[k - 1] : nullptr, true},
                  {r.cyaku2, r.hatu2, k + 1 < rows.size() ? rows[k + 1] : nullptr, false}}) {
                if (!cyaku) continue;
                ASSERT_NE(neighbour, nullptr);
                ASSERT_TRUE(cyaku >= 1 && cyaku <= 4 && hatu >= 1 && hatu <= 4) << r.code;
                int found = 0;
                // The neighbour's timetable on track cyaku must list at least one train whose
                // destination code is this station's END.
                for (const auto& e : Parse(*neighbour, cyaku).events) found += e.Dest() == r.end;
                EXPECT_GT(found, 0) << r.code << " finds no trains in " << neighbour->code;
                EXPECT_TRUE(layout.shown.count(hatu)) << r.code;
                // A single-track terminus takes its arrivals on its only track.
                if (layout.shown.size() > 1) {
                    // Where the layout has more than one track, hatu must run in the direction the
                    // arrivals travel.
                    EXPECT_EQ(layout.runsRight.at(hatu), down) << r.code << " track " << hatu;
                }
            }
            // The trains that end here are not in its own departures.
            for (int n = 1; n <= 4; ++n)
                for (const auto& e : Parse(r, n).events) EXPECT_NE(e.Dest(), r.end) << r.code;
        }
    }
    EXPECT_GE(stations, 2);
}

TEST(Network, DatabaseHasBothTablesInLineOrderAndReplacesAnOldFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::string path = dir.filePath("Velkaro.db").toStdString();
    // A file that is not a database already stands at the path, and writing must replace it.
    std::ofstream(path) << "not a database";
    WriteStationDatabase(path);

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    auto column = [&](const std::string& sql) {
        std::vector<std::string> out;
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        // Checking st before stepping skips the loop when prepare failed and left no statement.
        while (st && sqlite3_step(st) == SQLITE_ROW)
            out.push_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        return out;
    };
    EXPECT_EQ(column("SELECT name FROM pragma_table_info('Station')"),
              (std::vector<std::string>{"ROSEN_J",   "ROSEN_E",   "EKI_J",     "EKI_E",     "COLOR",    "FLOOR",
                                        "RINSETU",   "STRUCT1",   "STRUCT2",   "HOME",      "HOMEN1",   "NORIBA1",
                                        "HOMEN2",    "NORIBA2",   "ZIKOKU1",   "ZIKOKU2",   "ZIKOKU3",  "ZIKOKU4",
                                        "P_ZIKOKU1", "P_ZIKOKU2", "P_ZIKOKU3", "P_ZIKOKU4", "END",      "CYAKU1",
                                        "HATU1",     "CYAKU2",    "HATU2",     "RENRAKU_J", "RENRAKU_E"}));
    EXPECT_EQ(column("SELECT name FROM pragma_table_info('Train')"),
              (std::vector<std::string>{"ROSEN_J", "IMAGE", "TYPE", "SOUND", "ZAHYO"}));
    std::vector<std::string> names;
    for (const auto& r : StationRows()) names.push_back(r.ekiJ);
    EXPECT_EQ(column("SELECT EKI_J FROM Station ORDER BY rowid"), names);
    // DISTINCT yields the single expected row only when every row stores integers in all three
    // columns.
    EXPECT_EQ(column("SELECT DISTINCT typeof(COLOR) || typeof(FLOOR) || typeof(CYAKU1) FROM Station"),
              std::vector<std::string>{"integerintegerinteger"});
    EXPECT_EQ(column("SELECT ZIKOKU2 FROM Station WHERE rowid = 2").at(0), StationRows()[1].zikoku[1]);
    // The count comes back as text through sqlite3_column_text, hence the string "9".
    EXPECT_EQ(column("SELECT count(*) FROM Train").at(0), "9");
    sqlite3_close(db);
    // Only the database file may be left in the directory after writing.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Velkaro.db"});
}

// The user's guide names the lines as the program shows them and writes the
// photo folder with the program's slashes.
TEST(Network, UsersGuideNamesTheLinesAsTheProgramDoes) {
    std::ifstream in(VELKARO_SOURCE_DIR "/docs/Readme.txt", std::ios::binary);
    ASSERT_TRUE(in) << "no docs/Readme.txt";
    const std::string guide((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const auto& line : network::Lines()) {
        EXPECT_NE(guide.find(line.nameJ), std::string::npos) << line.nameJ;
        EXPECT_NE(guide.find(line.nameE), std::string::npos) << line.nameE;
        // A line must never be called by its letter followed by 線.
        EXPECT_EQ(guide.find(std::string(1, line.letter) + "線"), std::string::npos) << line.letter;
    }
    // The guide may hold no backslash at all, and the photo folder must appear written as
    // "Picture/".
    EXPECT_EQ(guide.find('\\'), std::string::npos);
    EXPECT_NE(guide.find("Picture/"), std::string::npos);
}

namespace {

class NetworkSignsTest : public StationFormTest {};

// Each station loaded right after a start, with no earlier station's texts
// left on the signs: every sign shown names its track, line and direction,
// and every page is captioned with its sign's number, which the header of
// the page's timetable repeats.
TEST_F(NetworkSignsTest, EveryStationLabelsItsSignsAndPagesFromAFreshStart) {
    ASSERT_FALSE(SampleNetworkDir().empty());
    TQuery::SetDatabasePath(SampleNetworkDir() + "/Velkaro.db");
    int pages = 0;
    for (const auto& row : StationRows()) {
        // A new application and new forms for each station keep earlier stations' texts off the
        // signs.
        app = std::make_unique<TApplication>();
        app->CreateForm(data);
        app->CreateForm(form);
        form->S02->setChecked(false);
        form->AppDir = AnsiString::FromUtf8(SampleNetworkDir());
        form->NowRosen = AnsiString::FromUtf8(row.rosenJ);
        form->NowEki = AnsiString::FromUtf8(row.ekiJ);
        // The start button's handler runs through RunHandler, and the station's code is part of
        // any error reported, so a failure names the station.
        RunHandler([this] { form->Button0Click(nullptr); });
        ASSERT_TRUE(errors.empty()) << row.code << ": " << errors.front();
        for (int n = 1; n <= 4; ++n) {
            const std::string where = row.code + " track " + std::to_string(n);
            const std::string caption = form->Track(n).Page->Caption().ToUtf8();
            TDBMemo* memo = form->Track(n).Memo;
            // A hidden sign must leave its page captioned "-" and its timetable empty.
            if (!form->Track(n).Sign->Visible()) {
                EXPECT_EQ(caption, "-") << where;
                EXPECT_EQ(memo->LineCount(), 0) << where;
                continue;
            }
            // The third sign label holds the track number, which must be a single character. It is
            // reused in the page caption and the timetable header.
            const std::string number = form->Track(n).SignLabels[2]->Caption().ToUtf8();
            EXPECT_EQ(number.size(), 1u) << where << ": number \"" << number << "\"";
            EXPECT_NE(form->Track(n).SignLabels[0]->Caption().ToUtf8(), "") << where;
            EXPECT_NE(form->Track(n).SignLabels[1]->Caption().ToUtf8(), "") << where;
            EXPECT_EQ(caption, "時刻表(" + number + "番線)") << where;
            if (memo->LineCount() == 0) continue;
            ++pages;
            // rfind at position 0 checks that the memo's Line(1) starts with the station name, the
            // track number and the timetable title.
            EXPECT_EQ(memo->Line(1).ToUtf8().rfind(row.ekiJ + "駅 " + number + "番線 時刻表", 0), 0u)
                << where << " page \"" << caption << "\": " << memo->Line(1).ToUtf8();
        }
    }
    // More than 60 timetable pages across all stations show that the walk loaded real timetables.
    EXPECT_GT(pages, 60);
}

} // namespace
