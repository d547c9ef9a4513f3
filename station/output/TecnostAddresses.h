#pragma once
// The pin addresses of the TECNOST adaptors. A universal test record lies on
// a grid position g = 1000 x column + row (the top side's positions 500 on in
// both directions); each adaptor wires the grid to its tester pins in its own
// way, and the 6464 adaptor further through the cards of its two halves.
#include "station/output/UniversalTestFile.h"

#include <cstdint>
#include <vector>

namespace UniversalTest {

// The adaptor codes that the four TECNOST tester types pass.
inline constexpr int TecnostAdaptor32 = 32;
inline constexpr int TecnostAdaptor64 = 64;
inline constexpr int TecnostAdaptor3264 = 3264;
inline constexpr int TecnostAdaptor6464 = 6464;

// The pin address of grid position g on each adaptor; negative where the
// position has none.
int GridAddress32(std::int32_t g);
int GridAddress64(std::int32_t g);
int GridAddress3264(std::int32_t g);
// The raw address of the grid (its card counted from the wiring's side) goes
// to `raw`; the result is the address after the card remap, 0 for a card
// that no wiring entry names.
int GridAddress6464(std::int32_t g, int& raw);

// Puts each record's pin address into its channel field, in memory: the
// grid position is the record's own moved by the shifts of its side (in
// float, truncated toward zero; the top side 500 on), and a negative address
// is stored as 0. On adaptors 32 and 64 the top side has no pins: its
// records keep their channel numbers. Result 1.
int AssignTecnostPinAddresses(int adaptor, std::vector<UNIV_TEST_RECORD>& records, float downXShift,
                              float downYShift, float upXShift, float upYShift);

}  // namespace UniversalTest
