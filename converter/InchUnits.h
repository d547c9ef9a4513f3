#pragma once
// Lengths of the IGI, GC-CAM, U-CAM and IPC-D-356A inputs: integers in
// 0.0001 inch, held as mils.
#include <cstdint>

namespace InchUnits {

inline float Mils(std::int32_t tenThousandths) { return static_cast<float>(tenThousandths * 0.1); }

}  // namespace InchUnits
