#include "Network.h"
#include <stdexcept>

namespace network {

const std::vector<Line>& Lines() {
    static const std::vector<Line> lines = {};
    return lines;
}

const Line& LineByLetter(char letter) {
    for (const auto& l : Lines())
        if (l.letter == letter) return l;
    throw std::out_of_range("no line " + std::string(1, letter));
}

const Station& StationByCode(std::string_view code) {
    for (const auto& l : Lines())
        for (const auto& s : l.stations)
            if (s.code == code) return s;
    throw std::out_of_range("no station " + std::string(code));
}

const OuterNames& Outer() {
    static const OuterNames o{};
    return o;
}

} // namespace network
