#pragma once
// Part frame image layers ("PartsFrame.Top", "PartsFrame.Bot"): each frame
// record becomes a rectangle of line records 4 mils outside its box, and its
// name is written into it with a stroke font, scaled and turned to fit. The
// station's frame generation and the converter's Fabmaster conversion both
// write their frame layers through this one writer.
#include "platform/system/text/AnsiString.h"
#include "platform/system/files/Files.h"
#include "records/BoardRecords.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace FrameLayers {

using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::POINT_DATA;
using BoardRecords::POINT_FILE_HEADER;

// ---------------------------------------------------------------------------
// The stroke font: rows of {character code, x, y, pen} in font units, y
// upward. The rows of a character stand together; every character starts
// with a move; the blank and the comma have no rows; the table ends with
// three rows of code 0, which no text character matches.
struct StrokeRow {
    std::int32_t Code;
    std::int32_t X;
    std::int32_t Y;
    std::int32_t Pen;
};

inline constexpr std::int32_t StrokePenDraw = 1;   // a line from the previous point
inline constexpr std::int32_t StrokePenMove = 2;
inline constexpr int StrokeAdvance = 260;          // font units per character
inline constexpr int StrokeLineHeight = 480;
inline constexpr int StrokeMaxX = 193;
inline constexpr int StrokeMaxY = 346;
inline constexpr int StrokeMaxRowsPerGlyph = 30;

extern const StrokeRow StrokeFont[];
extern const int StrokeFontRows;

// The rows of one character, in table order (empty for the blank, the comma
// and anything the font does not draw).
struct GlyphRows {
    const StrokeRow* First = nullptr;
    int Count = 0;
};
GlyphRows Glyph(char character);

// ---------------------------------------------------------------------------
// Turns the point about the centre: x' = cx + cos (x - cx) - sin (y - cy),
// y' = cy + sin (x - cx) + cos (y - cy).
void RotateVertex(float& x, float& y, float centreY, float centreX, int cosine, int sine);

// Writes the text's strokes as line records into the open layer file, fitted
// into the frame of these half sizes and centre; the template gives the
// fields the label does not set. Returns the line records written.
int DrawLabel(Platform::File& file, const IMAGE_OBJ_DATA& lineTemplate, std::string_view text, float halfHeight,
              float halfWidth, float centreY, float centreX);

// ---------------------------------------------------------------------------
// Which text labels a frame.
enum class LabelRule {
    PartName,        // the record's first name
    PinAfterDot,     // the same, but a pin (shape 2) named "U1.7" is labelled "7"
};
std::string_view FrameLabel(const POINT_DATA& record, LabelRule rule);

struct FrameLayerOptions {
    LabelRule Labels = LabelRule::PartName;
    // Called once for each record drawn (a progress bar).
    std::function<void()> RecordDrawn;
};

struct FrameLayerResult {
    // The highest net of the lines written over both layers (0 with none).
    std::int32_t HighestNet = 0;
    // Layer image files that could not be created or written whole: none of
    // them is left behind.
    std::vector<AnsiString> FailedFiles;
    // Layer image files written.
    std::vector<AnsiString> WrittenFiles;
    bool Ok() const { return FailedFiles.empty(); }
};

inline constexpr char FrameLayerTop[] = "PartsFrame.Top";
inline constexpr char FrameLayerBottom[] = "PartsFrame.Bot";

// Writes "PartsFrame.Top" (side 0) and "PartsFrame.Bot" (side 1) into the
// folder from `count` records. Nothing is done unless the header's count is
// at least 2, its version the working point file's, and the folder exists.
// A layer without lines keeps its folder but no image file.
FrameLayerResult WriteFrameLayers(const POINT_FILE_HEADER* header, const POINT_DATA* records,
                                  const AnsiString& folder, const FrameLayerOptions& options = {});

}  // namespace FrameLayers
