// The track view's helpers shared with the loader and the main window.
#pragma once

class TMainForm1;

// Binds the timetable panes to the data form's station rows (the data form is
// created after the main window); does nothing once they are bound.
void BindTimetableMemos(TMainForm1& f);
// Sets the track panel's width and the scroll box's content to it.
void SetTrackPanelWidth(TMainForm1& f, int width);
// Loads the platform tiles Form/Tile00..Tile10 unless all are loaded.
void LoadPlatformTiles(TMainForm1& f);
