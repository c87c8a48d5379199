/*
 * Maps each station code to its line's Japanese name, its own Japanese name and a menu caption
 * "nameJ - nameE", all converted from UTF-8. The map is built from network::Lines() on the first
 * lookup and then kept, so the returned references stay valid.
 */
#include "StationNames.h"

#include "Network.h"

#include <map>
#include <string>

namespace {

struct Names {
    AnsiString line, station, caption;
};

const Names& NamesOf(std::string_view code) {
    static const std::map<std::string, Names, std::less<>> names = [] {
        std::map<std::string, Names, std::less<>> m;
        // A code repeated on several lines keeps the last line's names.
        for (const network::Line& l : network::Lines())
            for (const network::Station& s : l.stations)
                m[s.code] = {AnsiString::FromUtf8(l.nameJ), AnsiString::FromUtf8(s.nameJ),
                             AnsiString::FromUtf8(s.nameJ + " - " + s.nameE)};
        return m;
    }();
    return names.find(code)->second;
}

} // namespace

const AnsiString& LineNameOf(std::string_view code) { return NamesOf(code).line; }
const AnsiString& StationNameOf(std::string_view code) { return NamesOf(code).station; }
const AnsiString& StationCaptionOf(std::string_view code) { return NamesOf(code).caption; }
