#pragma once
// Rows of the message table that more than one place of the station shows.
// A row shown in one place only keeps its number there, beside its use.
namespace MessageRow {

inline constexpr int FileOpenError = 9;      // "File Open Error."
inline constexpr int ErrorCaption = 10;      // "Error Message"
inline constexpr int FormatError = 11;       // "File Version or Format Error."
inline constexpr int MemoryAllocationError = 12;  // "Memory Allocation Error."
inline constexpr int MessageCaption = 13;    // "Message..."
inline constexpr int TestProgram = 29;       // "Test Porgram..."
inline constexpr int AskPoint = 89;          // "Ask Point"
// The compile's and the check compile's reports of unusual points.
inline constexpr int ApsDataReport = 429;    // " APS data , "
inline constexpr int PartsDataReport = 430;  // " Parts data , "
inline constexpr int NoCompilePoint = 431;   // "No Compile point "
inline constexpr int UnusualPointCount = 436;  // "Unusual Point Count= "
inline constexpr int Edit = 146;             // "Edit"
// The OK and Cancel of most small dialogs.
inline constexpr int DialogOk = 355;         // "OK"
inline constexpr int DialogCancel = 356;     // "Cancel"
inline constexpr int Ok = 446;               // "OK"
inline constexpr int Cancel = 447;           // "Cancel"
inline constexpr int Mode = 1069;            // "Mode"
// The same words for the picture buttons of the test program dialogs.
inline constexpr int OkBitButton = 574;      // "OK"
inline constexpr int CancelBitButton = 575;  // "Cancel"

}  // namespace MessageRow
