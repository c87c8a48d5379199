// Side views of the trains and the frames of their doors.
#pragma once

#include "Network.h"
#include <QImage>

namespace art {

inline constexpr int kTrainHeight = 58;
inline constexpr int kDoorWidth = 18;
inline constexpr int kDoorHeight = 26;
inline constexpr int kDoorTop = 18;    // y of the doors within the train picture
inline constexpr int kDoorStates = 11; // 0 closed .. 10 fully open

// One door in state 0 (closed) .. 10 (open), 18 x 26. White marks
// see-through pixels on the door overlay, so a door frame holds no white.
QImage DrawDoorFrame(const network::TrainType& type, int state);

// The whole train, type.length x 58, on a magenta background (the colour of
// its top-left pixel); closed doors at the type's offsets, at y 18.
QImage DrawTrain(const network::TrainType& type);

} // namespace art
