// Overrides for the special stations: the ends of lines that meet other
// operators, the interchange station and the termini of line N.
#include "MainWindow1.h"

#include "DataWindow1.h"
#include "Network.h"

#include <optional>
#include <vector>

namespace {

// Light grey, the font colour given to neighbour labels that a rule overwrites.
constexpr TColor kNotClickable = 0xC0C0C0;

struct SignText {
    AnsiString line, direction, number;
};

// Pointers to members name which two station-sign labels a rule overwrites, so one rule type can
// serve the different label pairs of different stations.
struct NeighbourText {
    TLabel* TMainForm1::*japanese;
    TLabel* TMainForm1::*english;
    AnsiString nameJ, nameE;
};

// Each default (zero, empty or no value) means that part of the station is left unchanged.
struct SpecialStationRule {
    AnsiString station;                                   // NowEki
    std::vector<AnsiString> lines;                        // NowRosen, any of these
    std::vector<std::pair<int, AnsiString>> trainQueries; // Query n reopened on a line's trains
    int blackRail = 0;                                    // rail n drawn black
    std::optional<NeighbourText> neighbour;
    std::optional<std::array<SignText, 4>> signs;
    std::vector<std::pair<int, bool>> runsRight;
    int hiddenBoard = 0; // departure board of track n hidden
};

// Converts the network's UTF-8 names to AnsiString, as every caption here needs.
AnsiString U(const std::string& utf8) { return AnsiString::FromUtf8(utf8); }
AnsiString StationJ(const char* code) { return U(network::StationByCode(code).nameJ); }
AnsiString LineJ(char letter) { return U(network::LineByLetter(letter).nameJ); }
AnsiString SignLine(char letter) {
    const network::Line& l = network::LineByLetter(letter);
    return U(l.nameJ + " " + l.nameE);
}
// Appends the direction suffix to the given places.
AnsiString Towards(const std::string& places) { return U(places + "方面"); }

std::vector<SpecialStationRule> MakeRules() {
    const network::OuterNames& o = network::Outer();
    const std::string a01 = network::StationByCode("A01").nameJ;
    const std::string a13 = network::StationByCode("A13").nameJ;
    const std::string h07 = network::StationByCode("H07").nameJ;
    const AnsiString throughLine = U(o.a01ThroughLineJ + " " + o.a01ThroughLineE);
    const AnsiString a01Beyond = Towards(a01 + " " + o.a01FarDestinationJ);

    // Sized to exactly the five rules filled in below.
    std::vector<SpecialStationRule> rules(5);
    // The first station of line A: its trains run on over another operator's line.
    rules[0].station = StationJ("A01");
    rules[0].lines = {LineJ('A')};
    rules[0].blackRail = 1;
    rules[0].neighbour =
        NeighbourText{&TMainForm1::Info00_03, &TMainForm1::Info00_04, U(o.a01NeighbourJ), U(o.a01NeighbourE)};
    const auto& a01Numbers = network::SpecialNumbers().a01;
    // All four signs are overwritten. Track 1 names the through line, and tracks 2 to 4 name line
    // A.
    rules[0].signs = std::array<SignText, 4>{{{throughLine, Towards(o.a01FarDestinationJ), U(a01Numbers[0])},
                                              {SignLine('A'), Towards(a13 + " " + h07), U(a01Numbers[1])},
                                              {SignLine('A'), Towards(a13 + " " + h07), U(a01Numbers[2])},
                                              {SignLine('A'), Towards(a13 + " " + h07), U(a01Numbers[3])}}};
    // Only track 2's direction is set; the other tracks keep theirs.
    rules[0].runsRight = {{2, true}};
    // The interchange: tracks 1 and 2 serve line A, tracks 3 and 4 line H.
    rules[1].station = StationJ("A09");
    rules[1].lines = {LineJ('A'), LineJ('H')};
    // Each track's train query is re-run for its own line, so tracks 1 and 2 list line A trains
    // and tracks 3 and 4 list line H trains.
    rules[1].trainQueries = {{1, LineJ('A')}, {2, LineJ('A')}, {3, LineJ('H')}, {4, LineJ('H')}};
    const auto& interchangeNumbers = network::SpecialNumbers().interchange;
    rules[1].signs = std::array<SignText, 4>{{{SignLine('A'), a01Beyond, U(interchangeNumbers[0])},
                                              {SignLine('A'), Towards(a13), U(interchangeNumbers[1])},
                                              {SignLine('H'), a01Beyond, U(interchangeNumbers[2])},
                                              {SignLine('H'), Towards(h07), U(interchangeNumbers[3])}}};
    // Track 2 is set to run right and track 3 to run left.
    rules[1].runsRight = {{2, true}, {3, false}};
    // The last station of line H: the next station belongs to another railway.
    rules[2].station = StationJ("H07");
    rules[2].lines = {LineJ('H')};
    rules[2].neighbour =
        NeighbourText{&TMainForm1::Info00_05, &TMainForm1::Info00_06, U(o.h07NeighbourJ), U(o.h07NeighbourE)};
    // The termini of line N each hide one departure board.
    rules[3].station = StationJ("N01");
    rules[3].lines = {LineJ('N')};
    // N01 hides the board of track 1 and N16 hides the board of track 2.
    rules[3].hiddenBoard = 1;
    rules[4].station = StationJ("N16");
    rules[4].lines = {LineJ('N')};
    rules[4].hiddenBoard = 2;
    return rules;
}

const std::vector<SpecialStationRule>& Rules() {
    // Built on the first call and kept afterwards.
    static const std::vector<SpecialStationRule> rules = MakeRules();
    return rules;
}

// The station name must match, and the current line must be one of the rule's lines, so a rule
// with no lines never applies.
bool Applies(const SpecialStationRule& rule, const AnsiString& eki, const AnsiString& rosen) {
    if (!(eki == rule.station)) return false;
    for (const AnsiString& line : rule.lines)
        if (rosen == line) return true;
    return false;
}

void Apply(TMainForm1& f, const SpecialStationRule& rule) {
    for (const auto& [n, line] : rule.trainQueries)
        DataForm1->TrainQueryOf(n)->Run("SELECT * FROM Train WHERE ROSEN_J = ? ORDER BY rowid", {line});
    if (rule.blackRail) f.Track(rule.blackRail).Rail->setPenColor(clBlack);
    if (rule.neighbour) {
        const NeighbourText& s = *rule.neighbour;
        (f.*s.japanese)->setFontColor(kNotClickable);
        (f.*s.japanese)->setCaption(s.nameJ);
        (f.*s.english)->setFontColor(kNotClickable);
        (f.*s.english)->setCaption(s.nameE);
    }
    // Every sign's line, direction and number are overwritten. The numbers in label 2 are what
    // SetTimetableCaptions reads for the page captions.
    if (rule.signs)
        for (int n = 1; n <= 4; ++n) {
            const SignText& t = (*rule.signs)[n - 1];
            f.Track(n).SignLabels[0]->setCaption(t.line);
            f.Track(n).SignLabels[1]->setCaption(t.direction);
            f.Track(n).SignLabels[2]->setCaption(t.number);
        }
    for (const auto& [n, right] : rule.runsRight) *f.Track(n).RunsRight = right;
    // Zero means no board is hidden.
    if (rule.hiddenBoard) f.Track(rule.hiddenBoard).Board->Hide();
}

} // namespace

void TMainForm1::Button1Click(TObject*) {
    // Every rule is tested, and each rule that matches is applied in table order.
    for (const SpecialStationRule& rule : Rules())
        if (Applies(rule, NowEki, NowRosen)) Apply(*this, rule);
}
