#pragma once
// Rows of the message table by name. A file that shows rows of its own may
// name them beside their use instead; a row more than one file shows has its
// name here, and no call takes a bare row number.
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
// Menu items and buttons.
inline constexpr int PrintSetup = 16;        // "Print Setup..."
inline constexpr int Default = 110;          // "Default"
inline constexpr int UnPack = 258;           // "UnPack"
inline constexpr int SelectLayer = 261;      // "Select Layer..."
inline constexpr int Save = 348;             // "Save"
inline constexpr int Load = 500;             // "Load"
// Questions and progress.
inline constexpr int SaveChangedFile = 38;   // "File has been changed. Save File ?"
inline constexpr int GerberImageLoading = 456;  // "Gerber Image Loading ..."
inline constexpr int MemoryFailure = 457;    // "Memory Failure ..."
// The board folder picker and the layer dialog.
inline constexpr int FileNameLabel = 364;    // "File Name :"
inline constexpr int AllEnable = 448;        // "All Enable"
inline constexpr int AllDisable = 449;       // "All Disable"
inline constexpr int AllInvert = 450;        // "All Invert"
inline constexpr int OpenColorFile = 459;    // "Open Color File"
inline constexpr int SaveColorFile = 460;    // "Save Color File"
inline constexpr int BoardName = 1073;       // "Board Name"
inline constexpr int TotalLayers = 1074;     // "Total Layers"
// The key-in note panel: the grid's titles, and the kind and disposition
// texts its cells hold as the captions of the panel's boxes do.
inline constexpr int NoteOpen = 1179;        // "Open"
inline constexpr int NoteShort = 1180;       // "Short"
inline constexpr int NoteRepair = 1185;      // "Repair"
inline constexpr int NoteScrap = 1186;       // "Scrap"
inline constexpr int KeyInData = 1187;       // "Keyin Data"
inline constexpr int CheckState = 1188;      // "Check State"

}  // namespace MessageRow
