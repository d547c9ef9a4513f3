#pragma once
// Rows of the message table that more than one place of the station shows.
// A row shown in one place only keeps its number there, beside its use.
namespace MessageRow {

inline constexpr int FileOpenError = 9;      // "File Open Error."
inline constexpr int ErrorCaption = 10;      // "Error Message"
inline constexpr int MessageCaption = 13;    // "Message..."
inline constexpr int AskPoint = 89;          // "Ask Point"
inline constexpr int Edit = 146;             // "Edit"
inline constexpr int Ok = 446;               // "OK"
inline constexpr int Cancel = 447;           // "Cancel"
inline constexpr int Mode = 1069;            // "Mode"
// The same words for the picture buttons of the test program dialogs.
inline constexpr int OkBitButton = 574;      // "OK"
inline constexpr int CancelBitButton = 575;  // "Cancel"

}  // namespace MessageRow
