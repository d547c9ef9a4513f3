#pragma once
// The TECNOST user disk: the folder "\WPV68US\" under the save folder, whose
// directory file "UDIR" names the disk's adaptor model and lists its boards,
// each with the number of its board file "BOARD<n>.DAT". This system never
// makes a user disk; it reads the directory and records boards in it,
// keeping every other byte of the file. Numbers are little-endian.
#include "platform/system/text/AnsiString.h"
#include "station/output/UniversalTestFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace UniversalTest {

inline constexpr char TecnostDiskFolder[] = "\\WPV68US";
inline constexpr char TecnostDirectoryName[] = "UDIR";
// The directory: the disk word at 0, the model text at 66, the counter block
// at 256 with the board count at 260, the entries from 576 on.
inline constexpr std::size_t TecnostModelAt = 66;
inline constexpr std::size_t TecnostModelLength = 29;
inline constexpr std::size_t TecnostCounterAt = 256;
inline constexpr std::size_t TecnostCountAt = 260;
inline constexpr std::size_t TecnostEntriesAt = 576;
inline constexpr std::size_t TecnostEntrySize = 64;
// A directory too short for its counter block cannot be read.
inline constexpr std::size_t TecnostShortestDirectory = TecnostCounterAt + TecnostEntrySize;
// An entry: the disk word at 0, the name filled with blanks at 2, the word
// that marks it used at 54, the board number at 62.
inline constexpr std::size_t TecnostNameAt = 2;
inline constexpr std::size_t TecnostNameLength = 40;
inline constexpr std::size_t TecnostUsedAt = 54;
inline constexpr std::size_t TecnostNumberAt = 62;
inline constexpr int TecnostMostBoards = 128;
// The board number is a signed 16-bit word, not 0 in a used entry.
inline constexpr int TecnostHighestBoardNumber = 32767;

inline constexpr char TecnostWarningCaption[] = "Warning";

// Why a board was not recorded on the user disk; each has its own box.
enum class TecnostWarning {
    DirectoryUnreadable,  // " FILE < UDIR > Read Open Error !!"
    ModelMismatch,        // " Adaptor Model Not Matched With User Disk  " under "Warning,"
    NameNotAllowed,       // " Board Name Not Allowed On User Disk !!"
    DiskFull,             // " User Disk Full !!"
    BoardFileNotWritten,  // " FILE Open Error !!"
    DirectoryNotWritten,  // " FILE < UDIR > Save Open Error !!"
};

// The board count as the counter word holds it: bit 15 set, the number e of
// binary digits of the count in bits 8 to 11, the digits after its leading 1
// in bits 0 to 7 from bit 7 down. For counts 1 to 128.
std::uint16_t EncodeTecnostBoardCount(int count);
// A word whose e is 0 counts no board.
int DecodeTecnostBoardCount(std::uint32_t word);

// What the directory says about a board.
struct TecnostUserDisk {
    AnsiString folder;         // <save folder>\WPV68US
    AnsiString boardPath;      // <disk>\BOARD<n>.DAT
    AnsiString converterPath;  // <disk>\CNV<n>.DAT
    AnsiString directoryPath;  // <disk>\UDIR
    std::string directory;     // its bytes as read
    int model = Failed;        // the adaptor code of the disk's model
    std::uint32_t diskWord = 0;
    std::size_t entryOffset = 0;  // the board's own entry, or where a new one goes
    int boardNumber = 0;
    bool newBoard = true;
    int boardCount = 0;        // from the counter word
    bool readable = false;     // false: the directory is missing or too short
};

// Reads the directory of the user disk under the save folder for the board:
// the board's entry (its name matched without regard to case) and number,
// or, for a new board, the number after the last entry's and the place after
// the entries read. Result the adaptor code of the disk's model, or -1: for
// a directory that is missing or too short, or whose last entry leaves a new
// board no number from 1 to 32767 (`readable` false), or for an unknown
// model, which is told on standard output.
int ReadTecnostUserDisk(const AnsiString& saveDir, const AnsiString& boardName, TecnostUserDisk& disk);
// The same for the directory's bytes as read; none when it could not be.
int ScanTecnostUserDisk(std::string directory, const AnsiString& saveDir, const AnsiString& boardName,
                        TecnostUserDisk& disk);

// A name the directory can hold: at most 40 bytes and no blank (read back, a
// name ends at its first blank).
bool TecnostBoardNameAllowed(const AnsiString& boardName);

// True while a new board may still be recorded beside `boardCount` others.
bool TecnostRoomForBoard(int boardCount);

// The whole directory with the board recorded: its entry at the offset and,
// for a new board, the counter block raised by one. Every other byte of the
// directory read stays.
std::string TecnostDirectoryWith(const AnsiString& boardName, const TecnostUserDisk& disk);

// The box of a warning: plain, with the caption "Warning" (the model's own
// box differs).
void ShowTecnostWarning(TecnostWarning warning);

}  // namespace UniversalTest
