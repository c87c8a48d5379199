/*
 * Picks one announcement case from a track's state and builds its Japanese or English text.
 * ChooseAnnouncement decides from the motion timer, the next-train line's Tag, the passing flag
 * and the clock second alone. The two text functions then assemble that case's words from an
 * AnnouncementWords, calling stationField only in cases that use station-row fields.
 */
#include "AnnouncementText.h"

AnnouncementCase ChooseAnnouncement(const TrackState& s) {
    // While moving, Tag 1 gives ArrivingSoon and Tag 0 gives a last stop or a passing train; any
    // other Tag gives None. Example: motionOn, boardDue 0 and noPassing false gives
    // PassingThrough.
    if (s.motionOn) {
        if (s.boardDue == 1) return AnnouncementCase::ArrivingSoon;
        if (s.boardDue == 0) return s.noPassing ? AnnouncementCase::LastStop : AnnouncementCase::PassingThrough;
        return AnnouncementCase::None;
    }
    // At rest, every second except 48 gives AtPlatform; at second 48, only Tag 1 gives
    // DepartingNow.
    if (s.second != 48) return AnnouncementCase::AtPlatform;
    if (s.boardDue == 1) return AnnouncementCase::DepartingNow;
    return AnnouncementCase::None;
}

AnsiString DestinationOf(const AnsiString& line) {
    // SubString is 1-based, so from byte 7, Length − 6 bytes reach the end: a 10-byte line gives
    // bytes 7..10. A line shorter than 7 bytes gives an empty string.
    return line.Length() >= 7 ? line.SubString(7, line.Length() - 6) : AnsiString();
}

AnsiString JapaneseAnnouncement(AnnouncementCase c, const AnnouncementWords& w) {
    // Tracks 1 and 2 take the first track suffix, tracks 3 and 4 the second; only ArrivingSoon
    // uses this choice.
    const bool platformSide = w.track <= 2;
    switch (c) {
    case AnnouncementCase::ArrivingSoon:
        return SJ("まもなく、") + w.trackNumber + (platformSide ? SJ("番のりばに。") : SJ("番線に。")) + w.destination +
               SJ("行き、電車が、到着します。ご注意ください。");
    case AnnouncementCase::LastStop:
        return SJ("まもなく、") + w.trackNumber +
               SJ("番のりばに到着する電車は、とうえき止まりです。ご乗車になれませんので、ご注意ください。");
    case AnnouncementCase::PassingThrough:
        // Track 1 gets a different passing text from tracks 2..4.
        return SJ("まもなく、") + w.trackNumber +
               (w.track == 1 ? SJ("番線を、快速電車が通過します。白線の内側に、お下がりください。")
                             : SJ("番線を、電車が通過します。白線の内側まで、お下がりください。"));
    case AnnouncementCase::AtPlatform: {
        // Whether RENRAKU_J is empty decides if the transfer sentence is added.
        AnsiString transfer = w.stationField("RENRAKU_J");
        AnsiString text = w.stationName + SJ("。") + w.stationName + SJ("。");
        if (transfer.IsEmpty()) return text + SJ("足元にご注意ください。");
        return text + transfer + SJ("方面は、お乗換です。");
    }
    case AnnouncementCase::DepartingNow:
        return w.trackNumber + SJ("番のりばから、電車が発車します。扉に、ご注意ください。");
    case AnnouncementCase::None: break;
    }
    // None breaks out of the switch and gets the empty string.
    return AnsiString();
}

AnsiString EnglishAnnouncement(AnnouncementCase c, const AnnouncementWords& w) {
    switch (c) {
    case AnnouncementCase::ArrivingSoon:
        return "Attention all passengers. Soon, the train going to " + w.nameAheadE +
               " will be arriving on track number " + w.trackNumber +
               ". Please, stand behind the white line. Thank you for using " + w.stationField("ROSEN_E");
    case AnnouncementCase::LastStop:
        return "Attention all passengers. This is the last stopping station for the train arriving on track number " +
               w.trackNumber + ". Please, keep in mind that you can not get on this train. thank you.";
    case AnnouncementCase::PassingThrough:
        return "Attention all passengers. Soon, an express train will be passing through track number " +
               w.trackNumber + ". Please, stand behind the white line. Thank you for using " +
               w.stationField("ROSEN_E");
    case AnnouncementCase::AtPlatform:
        // The form follows the Japanese connection text; the English one is spoken.
        if (!w.stationField("RENRAKU_J").IsEmpty())
            return w.stationNameE + ". " + w.stationNameE + ". Transfers to " + w.stationField("RENRAKU_E") +
                   ". Stand clear of the openning doors and watch your step. Thank you for using " +
                   w.stationField("ROSEN_E");
        return w.stationNameE + ". " + w.stationNameE +
               ". Stand clear ofthe openning doors and watch your step. thank you for using " +
               w.stationField("ROSEN_E");
    case AnnouncementCase::DepartingNow:
        return "Attention all passengers. The train departing from track number " + w.trackNumber +
               ", will be going to " + w.nameAheadE + ". Stand clear of the closing doors.";
    case AnnouncementCase::None: break;
    }
    // None breaks out of the switch and gets the empty string.
    return AnsiString();
}
