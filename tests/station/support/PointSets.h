#pragma once
// The numbers by which a command that takes either point set is told which.
namespace StationTest {

inline constexpr int kAps = 0;
inline constexpr int kParts = 1;

}  // namespace StationTest
