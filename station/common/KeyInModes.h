#pragma once
// The key-in modes, in stepping order (the Tag of the Key In window's mode
// label).
namespace KeyInModes {
inline constexpr int Dedicated = 0;
inline constexpr int Universal = 1;
inline constexpr int RealDistance = 2;
inline constexpr int PartsId = 3;
inline constexpr int DownUpD = 4;
inline constexpr int Read = 5;
inline constexpr int PanelDistance = 6;
inline constexpr int ApsNet = 7;
}  // namespace KeyInModes
