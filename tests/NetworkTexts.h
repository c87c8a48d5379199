// Texts of the generated sample network that tests look through.
#pragma once

#include "StationTable.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace network_texts {

inline std::vector<std::string> Split(const std::string& text, const char* separators) {
    std::vector<std::string> out;
    size_t p = 0;
    while (p < text.size()) {
        size_t e = text.find_first_of(separators, p);
        if (e == std::string::npos) e = text.size();
        if (e > p) out.push_back(text.substr(p, e - p));
        p = e + 1;
    }
    return out;
}

// The next-train texts of every stop timetable of the network: the legend
// text of each entry's code, and of its second code for a code-code-minute
// entry, joined by a blank (UTF-8).
inline std::set<std::string> Destinations() {
    std::set<std::string> out;
    for (const auto& row : network::StationRows()) {
        for (const std::string& timetable : row.zikoku) {
            std::vector<std::string> lines = Split(timetable, "\r\n");
            if (lines.empty()) continue;
            std::map<std::string, std::string> legend;
            for (const std::string& item : Split(lines[0], ",")) legend[item.substr(0, 2)] = item.substr(3);
            for (size_t l = 1; l < lines.size(); ++l) {
                std::vector<std::string> items = Split(lines[l], ", ");
                for (size_t k = 1; k < items.size(); ++k) {
                    const std::string& entry = items[k];
                    if (entry.size() != 4 && entry.size() != 6) continue;
                    std::string text = legend[entry.substr(0, 2)];
                    if (entry.size() == 6) text += " " + legend[entry.substr(2, 2)];
                    out.insert(text);
                }
            }
        }
    }
    return out;
}

} // namespace network_texts
