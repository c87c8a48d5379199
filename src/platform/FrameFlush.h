// Moves of child widgets, applied together at most once per display frame:
// however many timers move controls, the window is repainted once a frame,
// and no move waits longer than a frame. A control keeps its new geometry at
// once; only the widget waits.
#pragma once

class QWidget;

namespace FrameFlush {

// Widget w goes to (x, y) at the next frame (a later move replaces it).
void Move(QWidget* w, int x, int y);
// Applies w's pending move now, if it has one.
void Apply(QWidget* w);
// Applies every pending move now: before anything reads widget geometry or
// paints the window at once (a grab, a show, an immediate repaint).
void ApplyAll();
// Drops w's pending move (w changes its size or goes away).
void Forget(QWidget* w);
// w has just been shown: until the window paints, its moves apply at once,
// so that it is never seen at the place it had before.
void Shown(QWidget* w);
// Back to the state at start: no pending moves, no frame applied yet.
void Reset();

} // namespace FrameFlush
