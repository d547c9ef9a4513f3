#pragma once
// The time-sliced drawing of a redrawn drag preview: each slice draws the
// next stages into the work bitmap until its time is up, and the drawing
// timer runs the next slice from where the last one stopped. The stage state
// lives as long as the program, as the timer ticks for whichever board
// window is active.
#include <cstdint>

// 1 the bottom buffer, 2 the middle layers, 3 the top buffer, 4 and 5 no
// drawing; done at kDrawStagesDone.
extern int DrawStage;
// The step of the next middle layer to stream (see BackLayerOrder).
extern int DrawStageLayer;

inline constexpr int kDrawStagesDone = 999;
// A slice ends after the layer or stage that takes it past this many
// milliseconds of the clock.
inline constexpr std::uint32_t kDrawSliceMs = 50;
