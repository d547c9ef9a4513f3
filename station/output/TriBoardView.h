#pragma once
// The TRI board view: five text files that describe the board to a TRI
// tester's repair display, written into the folder "TR518" of the board
// folder: the outline (FORMAT.ASC), the fixture nails from the APS points
// (NAILS.ASC), the nets of the part pins (NETS.ASC), the part pins
// (PINS.ASC) and the parts (PARTS.ASC). Lengths are inches; every line ends
// with CR LF; each file is written whole or not at all.
#include "platform/system/text/AnsiString.h"
#include "records/BoardRecords.h"

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

inline constexpr char TriBoardViewFolder[] = "TR518";
inline constexpr char TriBoardViewCaption[] = "TRI - Board View";
// FORMAT, NAILS, NETS, PINS and PARTS, in the order they are written.
inline constexpr int TriBoardViewFileCount = 5;

// Lengths of the files: mils x 0.001.
inline constexpr double TriInchesPerMil = 0.001;
inline double TriInches(float mils) { return mils * TriInchesPerMil; }
// The grid word of a point: its letter in the second byte, its number in the
// lowest.
inline unsigned TriGridLetter(std::int32_t grid) { return (static_cast<std::uint32_t>(grid) >> 8) & 0xFFu; }
inline unsigned TriGridNumber(std::int32_t grid) { return static_cast<std::uint32_t>(grid) & 0xFFu; }

// The texts "(T)" and "(B)" of the two sides, exchanged when the checked
// layers put the top signal layer in the lower half of the stack.
struct TriSideMarkers {
    const char* marker[2] = {"(T)", "(B)"};
    // Side 1 takes the second marker; every other side code, the first.
    const char* Of(std::int16_t side) const;
};

// The board outline: the part pins' extents widened by 200 mils, in inches.
struct TriExtents {
    double x0 = 0;
    double y0 = 0;
    double x1 = 0;
    double y1 = 0;
};

// One part of the parts table that PINS.ASC fills and PARTS.ASC lists.
struct TriPart {
    std::string name;
    double x = 0;          // inches, a running average of the pins
    double y = 0;
    std::int16_t side = 0; // the side of its first pin
    std::int64_t letterSum = 0;   // grid letters, then their rounded average
    std::int64_t numberSum = 0;   // grid numbers, likewise
    int pins = 0;
};

// Room for one part per part pin, taken before the files are written;
// `reserved` is false when the memory was refused, and then no part is
// recorded.
struct TriPartsTable {
    std::vector<TriPart> parts;
    bool reserved = false;
};
TriPartsTable ReserveTriPartsTable(int partPins);

enum class TriFileOutcome {
    Written,
    NothingToWrite,   // NETS.ASC of pins without a net above 0
    Failed,           // not written: the caller's error box names the file
};

// Writes the five files and shows their paths in a box over the active
// window, after an error box for each file that could not be written. Does
// nothing (result 0, no box) unless the folder text is longer than one
// character, there are at least two part pins and two APS points, the
// folder exists and its last component is neither empty nor "0".
// Result: the number of files written.
int WriteTriBoardView(const AnsiString& boardFolder, int partsCount, const BoardRecords::POINT_DATA* partsPoints,
                      int apsCount, const BoardRecords::POINT_DATA* apsPoints);

// The markers as the main window's checked layers order the sides.
TriSideMarkers ChooseTriSideMarkers();
// Whether those checked rows, in list order, exchange the markers.
bool TriSideMarkersSwapped(const std::vector<AnsiString>& checkedRows);

// "<folder>\TR518\<file>" for the index 0..4, the folder "TR518" created
// when missing; empty for any other index.
AnsiString TriBoardViewFilePath(int index, const AnsiString& folder);

TriExtents PartsPinExtents(int count, const BoardRecords::POINT_DATA* points);

// The date line of the five files, "Thu Dec 03 20:15:01 2026\n" in local
// time, with English names whatever the locale.
std::string TriTimeStamp(std::time_t seconds);

// The text written whole with CR LF line ends.
TriFileOutcome WriteTriText(const AnsiString& path, const std::string& text);

// One writer per file; `stamp` is TriTimeStamp's text.
TriFileOutcome WriteTriFormatFile(const AnsiString& path, int count, const BoardRecords::POINT_DATA* parts,
                                  const std::string& stamp);
TriFileOutcome WriteTriNailsFile(const AnsiString& path, int count, const BoardRecords::POINT_DATA* aps,
                                 const TriSideMarkers& markers, const std::string& stamp);
TriFileOutcome WriteTriNetsFile(const AnsiString& path, int count, const BoardRecords::POINT_DATA* parts,
                                const std::string& stamp);
// Fills the table (when reserved) with the parts it lists.
TriFileOutcome WriteTriPinsFile(const AnsiString& path, int count, const BoardRecords::POINT_DATA* parts,
                                const TriSideMarkers& markers, const std::string& stamp, TriPartsTable& table);
TriFileOutcome WriteTriPartsFile(const AnsiString& path, const TriPartsTable& table, const TriSideMarkers& markers,
                                 const std::string& stamp);
