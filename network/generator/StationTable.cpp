// Station and train rows of the sample network. Every timetable is derived
// from one list of train runs, so that a train that leaves one station
// reaches the next kMinutesPerStation minutes later on every table.
#include "StationTable.h"
#include "Network.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>

namespace network {

namespace {

const std::string kCrLf = "\r\n";

// ---- layout per station -------------------------------------------------

// HOME codes along each line. "島2" to "島4" label no track sign, so only
// the stations whose signs the program rewrites (A01, A09/H01) have them.
const std::map<char, std::vector<std::string>> kHome = {
    {'A', {"島4", "島1", "片1", "両", "島1", "片2", "片3", "片3", "島2", "両", "島1", "片1", "島1"}},
    {'H', {"島2", "片1", "両", "島1", "片2", "両", "単1"}},
    {'N', {"島1", "片1", "両", "片2", "島1", "片3", "両", "島1", "片1", "両", "島1", "片2", "片3", "両", "島1", "島1"}},
};

const std::map<char, std::vector<int>> kFloor = {
    {'A', {-1, -2, -3, -2, -4, -3, -5, -6, -7, -5, -3, -2, 1}},
    {'H', {-7, -6, -4, -2, -1, 2, 3}},
    {'N', {1, 2, 3, 2, -1, -3, -2, -1, -2, -4, -3, -2, -1, 1, 2, 1}},
};

// Tracks of the two directions for a layout with one track per direction:
// trains towards the line's first station run leftwards, towards its far
// end rightwards.
struct DirTracks {
    int up, down;
};
DirTracks PlainTracks(const std::string& home) {
    if (home == "両") return {2, 3};
    if (home == "島1") return {1, 2};
    if (home == "片1") return {1, 3};
    if (home == "片2") return {2, 4};
    if (home == "片3") return {1, 4};
    if (home == "単1") return {1, 1};
    throw std::logic_error("no plain tracks for layout " + home);
}

int IndexOf(const std::string& code) { return std::stoi(code.substr(1)) - 1; }
std::string HomeOf(const std::string& code) { return kHome.at(code[0]).at(IndexOf(code)); }

std::string Code(char letter, int index) {
    char c[16];
    std::snprintf(c, sizeof c, "%c%02d", letter, index + 1);
    return c;
}

// ---- train runs ---------------------------------------------------------

// Destination codes and the extra words of 6-byte entries.
enum class Dest { NJ, MS, SG, HM, HK, HF };
const char* DestCode(Dest d) {
    switch (d) {
    case Dest::NJ: return "NJ"; // A13
    case Dest::MS: return "MS"; // H07
    case Dest::SG: return "SG"; // A01, the trains end there
    case Dest::HM: return "HM"; // through to the other operator beyond A01
    case Dest::HK: return "HK"; // N01
    case Dest::HF: return "HF"; // N16
    }
    return "";
}
std::string DestText(const std::string& code) {
    if (code == "NJ") return StationByCode("A13").nameJ;
    if (code == "MS") return StationByCode("H07").nameJ;
    if (code == "SG") return StationByCode("A01").nameJ;
    if (code == "HM") return Outer().a01FarDestinationJ;
    if (code == "HK") return StationByCode("N01").nameJ;
    if (code == "HF") return StationByCode("N16").nameJ;
    if (code == "RP") return "快速";
    if (code == "LT") return "終電";
    return "";
}
const std::vector<std::string> kLegendOrder = {"NJ", "MS", "SG", "HM", "HK", "HF", "RP", "LT"};

struct Visit {
    std::string station; // code of the station's first row (A09 for the interchange)
    int track = 0;
    int minute = 0; // departure (or passing) minute from 00:00 of the service day
    bool pass = false;
};

struct Run {
    std::string modifier; // "", "LT" or "RP": first code of a 6-byte entry
    Dest dest = Dest::NJ;
    bool endsInNetwork = true; // the last visit is an arrival, shown through END
    std::vector<Visit> visits;
};

int Headway(int t) {
    if (t < 390) return 10;
    if (t < 420) return 8;
    if (t < 570) return 4;
    if (t < 1020) return 8;
    if (t < 1170) return 5;
    if (t < 1320) return 8;
    return 10;
}

std::vector<int> Departures(int first, int last) {
    std::vector<int> v;
    for (int t = first; t <= last; t += Headway(t)) v.push_back(t);
    return v;
}

std::vector<std::string> Route(std::initializer_list<std::pair<char, std::pair<int, int>>> parts) {
    std::vector<std::string> r;
    for (auto& [letter, range] : parts) {
        int step = range.first <= range.second ? 1 : -1;
        for (int i = range.first;; i += step) {
            r.push_back(Code(letter, i));
            if (i == range.second) break;
        }
    }
    return r;
}

// The A09 row stands for the interchange station.
std::string Physical(const std::string& code) { return code == "H01" ? "A09" : code; }

// Line A and its branch, line H. Down trains leave A01 for A13 or H07; up
// trains come from A13 or H07, merge at A09 and run to A01, where some end
// and the others go on to the other operator's line.
void AddLineAH(std::vector<Run>& runs) {
    const auto toNJ = Route({{'A', {0, 12}}});
    const auto toMS = Route({{'A', {0, 8}}, {'H', {1, 6}}});
    const auto fromNJ = Route({{'A', {12, 0}}});
    const auto fromMS = Route({{'H', {6, 1}}, {'A', {8, 0}}});

    auto downs = Departures(330, 1450);
    for (size_t i = 0; i < downs.size(); ++i) {
        Run r;
        r.dest = i % 2 == 0 ? Dest::NJ : Dest::MS;
        bool through = i % 3 == 0; // came in from the other operator's line
        const auto& route = r.dest == Dest::NJ ? toNJ : toMS;
        for (size_t k = 0; k < route.size(); ++k) {
            std::string s = Physical(route[k]);
            int track;
            if (s == "A01") track = through ? 2 : 4;
            else if (s == "A09") track = r.dest == Dest::NJ ? 2 : 4;
            else track = PlainTracks(HomeOf(s)).down;
            r.visits.push_back({s, track, downs[i] + int(k) * kMinutesPerStation, false});
        }
        runs.push_back(r);
    }

    // Up trains, timed by their departure from the interchange.
    auto ups = Departures(345, 1455);
    for (size_t i = 0; i < ups.size(); ++i) {
        Run r;
        bool fromH = i % 2 == 1;
        r.dest = i % 3 == 0 ? Dest::SG : Dest::HM;
        r.endsInNetwork = r.dest == Dest::SG;
        const auto& route = fromH ? fromMS : fromNJ;
        int at09 = int(std::find(route.begin(), route.end(), "A09") - route.begin());
        for (size_t k = 0; k < route.size(); ++k) {
            std::string s = Physical(route[k]);
            int track;
            if (s == "A01") track = 1;
            else if (s == "A09") track = fromH ? 3 : 1;
            else track = PlainTracks(HomeOf(s)).up;
            r.visits.push_back({s, track, ups[i] + (int(k) - at09) * kMinutesPerStation, false});
        }
        runs.push_back(r);
    }
}

// Line N, with a rapid service in the daytime that passes most stations.
void AddLineN(std::vector<Run>& runs) {
    const std::set<int> rapidStops = {0, 1, 4, 7, 10, 14, 15};
    auto addDirection = [&](bool down, int first, int last) {
        auto route = down ? Route({{'N', {0, 15}}}) : Route({{'N', {15, 0}}});
        auto deps = Departures(first, last);
        for (size_t i = 0; i < deps.size(); ++i) {
            Run r;
            r.dest = down ? Dest::HF : Dest::HK;
            bool rapid = deps[i] >= 600 && deps[i] < 960 && i % 3 == 1;
            if (rapid) r.modifier = "RP";
            for (size_t k = 0; k < route.size(); ++k) {
                auto t = PlainTracks(HomeOf(route[k]));
                bool pass = rapid && !rapidStops.count(IndexOf(route[k]));
                r.visits.push_back({route[k], down ? t.down : t.up, deps[i] + int(k) * kMinutesPerStation, pass});
            }
            runs.push_back(r);
        }
    };
    addDirection(true, 330, 1440);
    addDirection(false, 335, 1440);
}

// The last run to each destination carries the last-train word.
void MarkLastTrains(std::vector<Run>& runs) {
    std::map<Dest, Run*> last;
    for (auto& r : runs) {
        auto& p = last[r.dest];
        if (!p || p->visits.back().minute < r.visits.back().minute) p = &r;
    }
    for (auto& [dest, r] : last) r->modifier = "LT";
}

// ---- timetable texts ----------------------------------------------------

struct Entry {
    int minute;
    std::string text;
};
struct StationTimes {
    std::array<std::vector<Entry>, 4> stops;
    std::array<std::vector<int>, 4> passes;
};

std::map<std::string, StationTimes> CollectTimes() {
    std::vector<Run> runs;
    AddLineAH(runs);
    AddLineN(runs);
    MarkLastTrains(runs);
    std::map<std::string, StationTimes> times;
    for (const auto& r : runs) {
        size_t listed = r.endsInNetwork ? r.visits.size() - 1 : r.visits.size();
        for (size_t k = 0; k < listed; ++k) {
            const Visit& v = r.visits[k];
            auto& st = times[v.station];
            if (v.pass) {
                st.passes[v.track - 1].push_back(v.minute);
            } else {
                char mm[4];
                std::snprintf(mm, sizeof mm, "%02d", v.minute % 60);
                st.stops[v.track - 1].push_back({v.minute, r.modifier + DestCode(r.dest) + mm});
            }
        }
    }
    for (auto& [s, st] : times) {
        for (auto& v : st.stops)
            std::sort(v.begin(), v.end(), [](const Entry& a, const Entry& b) { return a.minute < b.minute; });
        for (auto& v : st.passes) std::sort(v.begin(), v.end());
    }
    return times;
}

std::string HourItem(int minute) {
    char h[8];
    std::snprintf(h, sizeof h, "%02d:", (minute / 60) % 24);
    return h;
}

// Hour lines of entries ordered by minute: "06:,NJ05,MS12".
template <class T, class Text>
std::string HourLines(const std::vector<T>& items, int (*minuteOf)(const T&), Text text) {
    std::string out;
    int hour = -1;
    for (const auto& it : items) {
        int m = minuteOf(it);
        if (m / 60 != hour) {
            if (hour >= 0) out += kCrLf;
            hour = m / 60;
            out += HourItem(m);
        }
        out += "," + text(it);
    }
    if (hour >= 0) out += kCrLf;
    return out;
}

std::string Legend(const std::set<std::string>& codes) {
    std::string out;
    for (const auto& c : kLegendOrder) {
        if (!codes.count(c)) continue;
        if (!out.empty()) out += ",";
        out += c + ":" + DestText(c);
    }
    return out;
}

std::string StopText(const std::vector<Entry>& entries, const std::string& heading,
                     const std::string& arrivalOnlyCode) {
    std::set<std::string> codes;
    for (const auto& e : entries) {
        codes.insert(e.text.substr(0, 2));
        if (e.text.size() == 6) codes.insert(e.text.substr(2, 2));
    }
    if (entries.empty()) {
        if (arrivalOnlyCode.empty()) return "";
        codes.insert(arrivalOnlyCode);
        return Legend(codes) + kCrLf + heading + " 当駅止まり 降車専用" + kCrLf;
    }
    return Legend(codes) + kCrLf + heading + kCrLf +
           HourLines<Entry>(
               entries, [](const Entry& e) { return e.minute; }, [](const Entry& e) { return e.text; });
}

std::string PassText(const std::vector<int>& minutes) {
    return HourLines<int>(
        minutes, [](const int& m) { return m; },
        [](const int& m) {
            char mm[4];
            std::snprintf(mm, sizeof mm, "%02d", m % 60);
            return std::string(mm);
        });
}

// ---- platforms, names and connections ------------------------------------

// Digit string of a platform of `length` tiles: both ends, plain sections and
// one group of stairs, stairwell or wall, placed by `seed`.
std::string Platform(int length, int seed) {
    static const char* groups[] = {"45", "67", "8", "4", "5", "458"};
    std::string g = groups[seed % 6];
    std::string middle(length - 2, '1');
    int room = int(middle.size() - g.size());
    int pos = 1 + (seed * 3) % std::max(1, room - 1);
    middle.replace(pos, g.size(), g);
    return "0" + middle + "9";
}

struct Extras {
    std::string rinsetu, renrakuJ, renrakuE;
};
const std::map<std::string, Extras> kExtras = {
    {"A01", {"", "北嶺電鉄線", "the Hokurei Railway Line"}}, {"A05", {"花筏", "渚線", "the Nagisa Line"}},
    {"A09", {"", "星空線 岬ノ森", "the Hoshizora Line"}},    {"H01", {"", "暁線 虹ヶ浦", "the Akatsuki Line"}},
    {"H04", {"萩の辻", "渚線", "the Nagisa Line"}},          {"H07", {"", Outer().h07LineJ, Outer().h07LineE}},
    {"N06", {"白砂橋", "暁線", "the Akatsuki Line"}},        {"N10", {"鳴砂", "星空線", "the Hoshizora Line"}},
};

// Direction texts of the leftward (up) and rightward (down) tracks.
std::pair<std::string, std::string> Directions(const std::string& code) {
    const auto& o = Outer();
    auto name = [](const char* c) { return StationByCode(c).nameJ; };
    int i = IndexOf(code);
    switch (code[0]) {
    case 'A': {
        std::string up = name("A01") + " " + o.a01FarDestinationJ + "方面";
        if (i == 12) return {up, name("A13") + "車庫方面"};
        if (i >= 8) return {up, name("A13") + "方面"};
        return {up, name("A13") + " " + name("H07") + "方面"};
    }
    case 'H': {
        std::string up = name("A09") + " " + name("A01") + "方面";
        if (i == 0) return {name("A01") + " " + o.a01FarDestinationJ + "方面", name("H07") + "方面"};
        if (i == 6) return {up, name("H07") + "車庫方面"};
        return {up, name("H07") + "方面"};
    }
    default: {
        std::string up = i == 0 ? name("N01") + "車庫方面" : name("N01") + "方面";
        std::string down = i == 15 ? name("N16") + "車庫方面" : name("N16") + "方面";
        return {up, down};
    }
    }
}

// The track numbers that the signs of tracks 1 to 4 show once the station is
// loaded: the layout's label sets, or the program's own numbers at A01 and
// at the interchange.
std::array<std::string, 4> SignNumbers(const StationRow& r) {
    if (r.code == "A01") return SpecialNumbers().a01;
    if (Physical(r.code) == "A09") return SpecialNumbers().interchange;
    std::array<std::string, 4> numbers;
    auto [up, down] = PlainTracks(r.home);
    numbers[down - 1] = r.noriba2;
    numbers[up - 1] = r.noriba1; // "単1" labels its one sign with set 1
    return numbers;
}

// Trains ending their run: END code, CYAKU1/HATU1, CYAKU2/HATU2.
struct Terminating {
    std::string end;
    int cyaku1, hatu1, cyaku2, hatu2;
};
Terminating TerminatingTrains(const std::string& code) {
    auto down = [](const char* c) { return PlainTracks(HomeOf(c)).down; };
    auto up = [](const char* c) { return PlainTracks(HomeOf(c)).up; };
    if (code == "A01") return {"SG", 0, 0, up("A02"), 1};
    if (code == "A13") return {"NJ", down("A12"), down("A13"), 0, 0};
    if (code == "H07") return {"MS", down("H06"), down("H07"), 0, 0};
    if (code == "N01") return {"HK", 0, 0, up("N02"), up("N01")};
    if (code == "N16") return {"HF", down("N15"), down("N16"), 0, 0};
    return {"", 0, 0, 0, 0};
}

std::vector<StationRow> BuildRows() {
    const auto times = CollectTimes();
    std::vector<StationRow> rows;
    for (const auto& line : Lines()) {
        int count = int(line.stations.size());
        for (int i = 0; i < count; ++i) {
            const Station& s = line.stations[i];
            std::string phys = Physical(s.code);
            StationRow r;
            r.code = s.code;
            r.rosenJ = line.nameJ;
            r.rosenE = line.nameE;
            r.ekiJ = s.nameJ;
            r.ekiE = s.nameE;
            r.color = line.color;
            r.floor = kFloor.at(line.letter).at(i);
            r.home = HomeOf(phys);
            // Platform lengths suit the trains: 8 cars on line A, 6 on H, 5 on N;
            // tracks 3 and 4 of the interchange take line H's trains.
            int tiles1 = phys[0] == 'A' ? 10 : phys[0] == 'H' ? 8 : 7;
            int tiles2 = phys == "A09" ? 8 : tiles1;
            int seed = IndexOf(phys) + (phys[0] == 'N' ? 7 : 0);
            r.struct1 = Platform(tiles1 + (seed % 3 == 0 ? 1 : 0), seed);
            r.struct2 = Platform(tiles2 + (seed % 4 == 1 ? 1 : 0), seed + 2);
            auto [up, down] = Directions(s.code);
            r.homen1 = up;
            r.homen2 = down;
            r.noriba1 = "1";
            r.noriba2 = "2";
            if (phys == "A09") {
                r.noriba1 = s.code == "A09" ? "2" : "4";
                r.noriba2 = s.code == "A09" ? "1" : "3";
            }
            auto term = TerminatingTrains(s.code);
            r.end = term.end;
            r.cyaku1 = term.cyaku1;
            r.hatu1 = term.hatu1;
            r.cyaku2 = term.cyaku2;
            r.hatu2 = term.hatu2;
            auto ex = kExtras.find(s.code);
            if (ex != kExtras.end()) {
                r.rinsetu = ex->second.rinsetu;
                r.renrakuJ = ex->second.renrakuJ;
                r.renrakuE = ex->second.renrakuE;
            }
            auto t = times.find(phys);
            const auto numbers = SignNumbers(r);
            for (int n = 0; n < 4; ++n) {
                std::string heading = s.nameJ + "駅 " + numbers[n] + "番線 時刻表 (平日)";
                std::string arrivalOnly;
                if (!r.end.empty() && (r.hatu1 == n + 1 || r.hatu2 == n + 1)) arrivalOnly = r.end;
                static const std::vector<Entry> none;
                static const std::vector<int> noPasses;
                r.zikoku[n] = StopText(t != times.end() ? t->second.stops[n] : none, heading, arrivalOnly);
                if (!r.zikoku[n].empty() && numbers[n].empty())
                    throw std::logic_error(s.code + ": track " + std::to_string(n + 1) + " has trains but no number");
                r.pZikoku[n] = PassText(t != times.end() ? t->second.passes[n] : noPasses);
            }
            rows.push_back(std::move(r));
        }
    }
    return rows;
}

} // namespace

const std::vector<StationRow>& StationRows() {
    static const std::vector<StationRow> rows = BuildRows();
    return rows;
}

std::vector<TrainRow> TrainRows() {
    std::vector<TrainRow> rows;
    for (const auto& line : Lines())
        for (const auto& t : line.trains) {
            std::string zahyo;
            for (int d : t.doors) zahyo += (zahyo.empty() ? "" : ",") + std::to_string(d);
            rows.push_back({line.nameJ, t.image, t.typeJ, t.sound, zahyo});
        }
    return rows;
}

std::array<std::string, kStationColumns.size()> StationFields(const StationRow& r) {
    auto n = [](long long v) { return std::to_string(v); };
    return {r.rosenJ,    r.rosenE,    r.ekiJ,       r.ekiE,       n(r.color),   n(r.floor),   r.rinsetu,   r.struct1,
            r.struct2,   r.home,      r.homen1,     r.noriba1,    r.homen2,     r.noriba2,    r.zikoku[0], r.zikoku[1],
            r.zikoku[2], r.zikoku[3], r.pZikoku[0], r.pZikoku[1], r.pZikoku[2], r.pZikoku[3], r.end,       n(r.cyaku1),
            n(r.hatu1),  n(r.cyaku2), n(r.hatu2),   r.renrakuJ,   r.renrakuE};
}

std::array<std::string, kTrainColumns.size()> TrainFields(const TrainRow& t) {
    return {t.rosenJ, t.image, t.type, t.sound, t.zahyo};
}

} // namespace network
