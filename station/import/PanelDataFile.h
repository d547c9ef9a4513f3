#pragma once
// The panel data file "Panel_Data.ini" of a board folder: the layout of the
// copies of one circuit stepped and repeated on a tester's panel. The
// ATG-ATF importer writes it; the panel key-in reads it on every query.
//
//   MIN:<x>,<y>;       the box of the first panel's points, in mils
//   MAX:<x>,<y>;
//   1:0,0;O            the first panel at its own place
//   <n>:<x>,<y>;<text> panel n: its origin's offset from panel 1 and the
//                      letters that tell how it lies (D, X, Y; O none)
#include "platform/system/text/AnsiString.h"
#include "platform/system/files/TextFiles.h"

#include <optional>
#include <string>
#include <vector>

inline constexpr char kPanelDataFileName[] = "Panel_Data.ini";

// The orientation text is kept to this many characters when read.
inline constexpr int kMostPanelOrientationCharacters = 80;

struct PanelCorner {
    float x = 0;
    float y = 0;
};

struct PanelBox {
    PanelCorner min;
    PanelCorner max;
};

// The box an import without any point writes: nothing can lie inside it.
inline constexpr PanelBox kNoPointsPanelBox{{64000.0f, 64000.0f}, {-32000.0f, -32000.0f}};

struct PanelEntry {
    int number = 0;
    float x = 0;
    float y = 0;
    AnsiString orientation;
};

// What the reader takes from the file. A line "MIN" or "MAX" the file does
// not hold stays empty; panels come in file order.
struct PanelDataLines {
    std::optional<PanelCorner> min;
    std::optional<PanelCorner> max;
    std::vector<PanelEntry> panels;
};

// The board folder with a backslash when it has none, then the file name.
AnsiString PanelDataFilePath(const AnsiString& boardFolder);

// A missing file reads as one without lines. Lines whose key is neither
// "MIN", "MAX" nor a panel number, or whose numbers do not read, are passed
// over.
PanelDataLines ReadPanelDataFile(const AnsiString& boardFolder);

// The file written a line at a time through the atomic replace: lines 1 to
// 3 first, then one line per panel added (panel 2 on). An older file is
// replaced entirely or, on failure, left as it was (false, with Error).
class PanelDataWriter {
public:
    PanelDataWriter(const AnsiString& boardFolder, const PanelBox& box);
    void Add(const PanelEntry& panel);
    // Whole on the disk, only its placing left to Commit.
    bool Seal();
    bool Commit();
    const std::string& Error() const { return out_.Error(); }

private:
    Platform::TextWriter out_;
    bool begun_ = false;
};
