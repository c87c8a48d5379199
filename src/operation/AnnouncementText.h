// What a platform announcement says: the case that fits a track's state and
// the Japanese and English texts of each case.
#pragma once

#include "AnsiString.h"

#include <functional>

enum class AnnouncementCase { None, ArrivingSoon, LastStop, PassingThrough, AtPlatform, DepartingNow };

// The state of one track that decides the case.
struct TrackState {
    bool motionOn = false; // the track's motion timer is on
    int boardDue = 0;      // Tag of the track's next-train line
    bool noPassing = true; // no passing train this minute
    int second = 0;        // the clock second
};

// At most one case holds; None when no case does.
AnnouncementCase ChooseAnnouncement(const TrackState& s);

// The words an announcement is made of.
struct AnnouncementWords {
    int track = 1;           // 1..4
    AnsiString trackNumber;  // the track sign's number
    AnsiString destination;  // legend text of the next train
    AnsiString stationName;  // Japanese name of this station
    AnsiString stationNameE; // English name of this station
    AnsiString nameAheadE;   // English name of the station in the train's direction
    // A field of the current station row (ROSEN_E, RENRAKU_J, RENRAKU_E),
    // read only when the text needs it.
    std::function<AnsiString(const AnsiString& field)> stationField;
};

// The destination on a next-train line: from its seventh byte to the end.
AnsiString DestinationOf(const AnsiString& nextTrainLine);

// Empty for None.
AnsiString JapaneseAnnouncement(AnnouncementCase c, const AnnouncementWords& w);
AnsiString EnglishAnnouncement(AnnouncementCase c, const AnnouncementWords& w);
