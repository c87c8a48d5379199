// The sample network's names: lines, stations, their readings and train
// types, shared by the program and the generator (generator/ builds the
// layouts and timetables from them). Texts are UTF-8 here; the program
// converts them to CP932 where it uses them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace network {

struct TrainType {
    std::string image;      // IMAGE: file stem of Train/<image>.dat and Train/Door/<image>_N.dat
    std::string typeJ;      // TYPE: shown as the train's hint
    std::string sound;      // SOUND: file stem of Sound/<sound>_s.wav and _r.wav
    int length = 0;         // picture width in pixels
    std::vector<int> doors; // ZAHYO: door offsets from the picture's left edge
    uint32_t bodyColor = 0; // $00BBGGRR main body colour
    uint32_t stripeColor = 0;
};

struct Station {
    std::string code;          // StationCode, "A01"
    std::string nameJ;         // EKI_J
    std::string nameE;         // EKI_E, romanised
    int mapX = 0, mapY = 0;    // centre of its mark on the 640 x 640 route map
    std::string readingJ = {}; // how nameJ is spoken, in katakana ("ー" for long vowels)
};

struct Line {
    char letter = 'A';
    std::string nameJ;             // ROSEN_J
    std::string nameE;             // ROSEN_E
    std::string readingJ;          // how nameJ is spoken
    std::string menuCaption;       // station menu caption: operator and line name, " - ", English name
    uint32_t color = 0;            // COLOR, $00BBGGRR
    std::vector<Station> stations; // in order along the line
    std::vector<TrainType> trains;
};

// All three lines, A, H and N, in that order.
const std::vector<Line>& Lines();
const Line& LineByLetter(char letter);
// "A09" etc.; throws std::out_of_range for an unknown code.
const Station& StationByCode(std::string_view code);

// Texts of the stations beyond the network's edges, shown on signs only.
struct OuterNames {
    std::string a01NeighbourJ, a01NeighbourE;     // other operator's station next to A01
    std::string a01ThroughLineJ, a01ThroughLineE; // that operator's line (rule texts)
    std::string a01FarDestinationJ;               // far destination on that operator's line
    std::string h07NeighbourJ, h07NeighbourE;     // other railway's station beyond H07
    std::string h07LineJ, h07LineE;               // that railway's line (connection texts)
    // How the Japanese names above are spoken, in the same order.
    std::string a01NeighbourReading, a01ThroughLineReading, a01FarDestinationReading;
    std::string h07NeighbourReading, h07LineReading;
};
const OuterNames& Outer();

// A proper noun of the network's texts and how it is spoken, in katakana.
struct Name {
    std::string textJ;
    std::string readingJ;
};
// Every station name, line name and name beyond the network's edges, each
// once: the speech reads them as given here.
std::vector<Name> Names();

// Track numbers of tracks 1 to 4 that the program writes on the track signs
// of A01 and of the interchange A09/H01, whatever their layout labels.
struct SpecialTrackNumbers {
    std::array<std::string, 4> a01, interchange;
};
const SpecialTrackNumbers& SpecialNumbers();

} // namespace network
