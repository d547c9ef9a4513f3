#pragma once
// The BOM conversion over plain texts: BOM lines become single parts with
// their contents, repeated parts are reported, and the parts are paired with
// the work grid's rows into the BOM window's grid rows; the write-back turns
// those rows into the work-grid cells OK changes. The window reads its
// controls and grids into these inputs and shows the results.
#include <cstddef>
#include <string>
#include <vector>

namespace QzRdCad {

struct BomConversionSettings {
    int partsField = 1;
    int contentsField = 2;
    std::string listSeparators = ",";   // each character one separator
    std::string pinSeparators = "-";    // in the order typed
    bool caseDistinct = false;
    bool deleteOriginal = false;
    bool fullName = true;
};

// Separator texts as the user typed them: blanks around them removed, at
// most this many characters kept.
inline constexpr std::size_t kMaxSeparators = 30;
std::string SeparatorCharacters(const std::string& typed);

// One BOM line's part list, names joined by TABs (a list continued on the
// next line ends with a TAB), and its contents.
struct BomEntry {
    std::string parts;
    std::string contents;
};

struct BomPart {
    std::string name;
    std::string contents;
    bool matched = false;
    bool dropped = false;   // a later repeat of a name: takes part in nothing more
};

// A range with more names than this stays one plain name.
inline constexpr long long kMaxRangeNames = 10000;

std::vector<BomEntry> ReadBomEntries(const std::vector<std::string>& lines, const BomConversionSettings& settings);

// Every entry cut into single parts (empty names included), capacitor codes
// rewritten.
std::vector<BomPart> SplitBomParts(const std::vector<BomEntry>& entries);

// Drops the later repeats of every name and returns the report of the names
// given different contents; empty when there is no conflict.
std::string DropRepeatedParts(std::vector<BomPart>& parts);

// The parts and the conflict report of a BOM text.
struct BomParts {
    std::vector<BomPart> parts;
    std::string conflictReport;
};
BomParts ConvertBomText(const std::vector<std::string>& lines, const BomConversionSettings& settings);

// Main-name mode needs the work grid sorted by part names, once per window.
bool MustSortWorkGrid(const BomConversionSettings& settings, bool alreadySorted);

// One work-grid data row as the conversion reads it.
struct WorkRowCells {
    std::string item;
    std::string name;
    std::string contents;
};

// The BOM window's grid columns; the row numbers and pin suffixes are hidden
// and never edited.
enum BomGridColumn { kItemColumn, kNameColumn, kBomContentsColumn, kContentsColumn, kRecNoColumn, kPinsColumn, kBomColumns };

struct BomGridRow {
    std::string item;
    std::string name;
    std::string bomContents;
    std::string contents;
    std::string recNoKey;   // work-grid row numbers, each followed by a TAB
    std::string pinsBak;    // their pin suffixes, each followed by a TAB
};

// The text a BOM part the work grid lacks shows in the Contents column: kept
// as traditional Chinese (code page 950) bytes whatever the language.
extern const char kBomPartMissingWarning[];
inline constexpr int kBomPartMissingCodePage = 950;
inline constexpr char kMissingPartItem[] = "0";
inline constexpr char kNoBomContents[] = "-";

// The grid rows for the work grid's data rows (workRows[0] is work row 1):
// the paired rows in work-grid order, then a warning row for every BOM part
// the work grid lacks. Marks the matched parts.
std::vector<BomGridRow> PairWithWorkGrid(std::vector<BomPart>& parts, const std::vector<WorkRowCells>& workRows,
                                         const BomConversionSettings& settings);

// The write-back's input: one BOM grid row as OK finds it.
struct BomGridCells {
    std::string item;
    std::string name;
    std::string bomContents;
    std::string recNoKey;
    std::string pinsBak;
};

struct WorkCellWrite {
    int row = 0;
    std::string name;
    std::string contents;
};

// The work-grid cells OK writes: for every row but the warning rows, each
// work-grid row it stands for gets the name plus its pin suffix and the BOM
// contents. A row whose row numbers are not all from 1 to workRowCount - 1
// is skipped whole.
std::vector<WorkCellWrite> WriteBackCells(const std::vector<BomGridCells>& rows, int workRowCount);

}  // namespace QzRdCad
