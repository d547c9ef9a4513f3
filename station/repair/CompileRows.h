#pragma once
// Message rows of the compile, the APS-parts link and the check compile.
namespace CompileRows {

inline constexpr int QuestionCaption = 13;       // "Message..."
inline constexpr int CheckDialogOk = 355;        // "OK"
inline constexpr int CheckFullCaption = 426;     // "Check Compile ( Full )..."
inline constexpr int CheckPartialCaption = 427;  // "Check Compile ( Partial )..."
inline constexpr int Compile = 428;              // "Compile"
inline constexpr int ApsData = 429;              // " APS data , "
inline constexpr int PartsData = 430;            // " Parts data , "
inline constexpr int NoCompilePoint = 431;       // "No Compile point "
inline constexpr int Check = 433;                // "Check"
inline constexpr int TotalPointCount = 434;      // "Total Point Count= "
inline constexpr int CheckPointCount = 435;      // "Check Point Count= "
inline constexpr int UnusualPointCount = 436;    // "Unusual Point Count= "
inline constexpr int CompileDialogOk = 446;      // "OK"
inline constexpr int CompileCaption = 491;       // "Compile APS / PARTS "

// Row of a set's name in the reports: which 1 the parts points, else the APS points.
constexpr int SetName(int which) { return which == 1 ? PartsData : ApsData; }

}  // namespace CompileRows
