// Ball codes and the shell-layer step shared by every rule of a match.
#pragma once

#include <cstdint>

namespace tavro {

// One cell of a board: 0 empty, 1-4 plain, 5 empty ball, 6-9 shell,
// 10 super empty, 11-14 super shell, 15 white, 16 black.
using BallCode = std::int16_t;

inline constexpr BallCode kNoBall = 0;
inline constexpr BallCode kYellow = 1;
inline constexpr BallCode kRed = 2;
inline constexpr BallCode kGreen = 3;
inline constexpr BallCode kBlue = 4;
inline constexpr BallCode kEmptyBall = 5;
inline constexpr BallCode kSuperEmptyBall = 10;
inline constexpr BallCode kWhiteBall = 15;
inline constexpr BallCode kBlackBall = 16;
// Colour-table slot of the white shell rings; never a cell value.
inline constexpr int kRingColourIndex = 17;
inline constexpr int kColourCount = 18;

// A shell layer is a step of five codes.
inline constexpr BallCode kLayerStep = 5;

constexpr bool isPlainBall(BallCode c) { return c >= 1 && c <= 4; }
// Empty, shell, super empty and super shell balls: those with a layer.
constexpr bool isLayeredBall(BallCode c) { return c >= 5 && c <= 14; }

}  // namespace tavro
