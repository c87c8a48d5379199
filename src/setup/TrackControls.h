// The controls and flags of one track (1..4): per-track code reaches a track's
// train, timer, sign, board, rail, players, timetable, platform and flags here.
#pragma once

#include <array>

class TButton;
class TClearPanel;
class TDBMemo;
class TImage;
class TImageList;
class TLabel;
class TLMDHiTimer;
class TMediaPlayer;
class TPanel;
class TShape;
class TdxfOutlookGroup;
class TdxfPictureButton;

struct TrackControls {
    TdxfPictureButton* Train = nullptr;     // Train0n
    TLMDHiTimer* Timer = nullptr;           // Train0nt
    TShape* Rail = nullptr;                 // Rail0n
    TClearPanel* Home = nullptr;            // Home01 for tracks 1, 2; Home02 for tracks 3, 4
    TPanel* Sign = nullptr;                 // Info0n
    TShape* SignShape = nullptr;            // Info0n_00
    std::array<TLabel*, 4> SignLabels{};    // [0..3]: Info0n_01..Info0n_04 (line, direction, track number, "のりば")
    TPanel* Board = nullptr;                // Info05..Info08
    std::array<TLabel*, 3> BoardLabels{};   // [0] clock _2, [1] next train _3, [2] train after next _4
    std::array<TMediaPlayer*, 2> Players{}; // MediaPlayer n and MediaPlayer n + 4
    TDBMemo* Memo = nullptr;                // DBMemo n
    TdxfOutlookGroup* Page = nullptr;       // OutlookGroup2_n
    TButton* Voice = nullptr;               // Voice n
    bool* RunsRight = nullptr;              // RunsRight n
    bool* NoPassing = nullptr;              // NoPassing n
    // The door overlay: tracks 2 and 4 only (null elsewhere).
    TClearPanel* Door = nullptr;
    TImage* DoorSurface = nullptr;
    TImageList* DoorFrames = nullptr;
    TLMDHiTimer* DoorTimer = nullptr;
    int* DoorStep = nullptr;
};
