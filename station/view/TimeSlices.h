#pragma once
// The time-sliced drawing of a redrawn drag preview: each slice draws the
// next stages into the work bitmap until its time is up, and the drawing
// timer runs the next slice of the active board window from where its last
// one stopped (the stages are in the window's view state).
#include "station/document/BoardViewState.h"

#include <cstdint>

// A slice ends after the layer or stage that takes it past this many
// milliseconds of the clock.
inline constexpr std::uint32_t kDrawSliceMs = 50;
