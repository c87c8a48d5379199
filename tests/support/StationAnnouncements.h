// The Japanese announcements the stations of the sample network speak: at
// each station, each case, for a train bound for the end of its line
// (UTF-8). What the speech worker reads and synthesises in a service day.
#pragma once

#include "AnnouncementText.h"
#include "Network.h"
#include "StationTable.h"

#include <string>
#include <vector>

inline std::vector<std::string> StationAnnouncements() {
    std::vector<std::string> out;
    const AnnouncementCase cases[] = {AnnouncementCase::ArrivingSoon, AnnouncementCase::LastStop,
                                      AnnouncementCase::PassingThrough, AnnouncementCase::AtPlatform,
                                      AnnouncementCase::DepartingNow};
    for (const auto& row : network::StationRows()) {
        AnnouncementWords w;
        w.trackNumber = "1";
        w.stationName = AnsiString::FromUtf8(row.ekiJ);
        const std::string connection = row.renrakuJ;
        w.stationField = [connection](const AnsiString& field) {
            return field == "RENRAKU_J" ? AnsiString::FromUtf8(connection) : AnsiString();
        };
        for (const auto& line : network::Lines())
            if (line.nameJ == row.rosenJ) w.destination = AnsiString::FromUtf8(line.stations.back().nameJ);
        for (AnnouncementCase c : cases) out.push_back(JapaneseAnnouncement(c, w).ToUtf8());
    }
    return out;
}
