/*
 * Draws part records as line records into one image file per board side. WriteFrameLayers passes
 * over the records once for each side: WriteFrameRectangle writes the four sides of a frame,
 * FrameLabel picks the text, and DrawLabel scales the strokes found by Glyph into the box. Records
 * go straight to the open file, while line count, extent and highest net gather in locals. The
 * header is therefore written twice, first to hold its place and then with the final values,
 * before the file is committed.
 */
#include "records/FrameLayers.h"

#include "platform/system/files/AtomicFile.h"
#include "platform/system/files/SysFiles.h"
#include "records/FieldCopy.h"

#include <algorithm>
#include <array>

namespace FrameLayers {

using BoardRecords::ImageDark;
using BoardRecords::ImageKindLine;
using BoardRecords::LAYER_HEAD_DATA;
using BoardRecords::LayerFileVersion;
using BoardRecords::LayerImageFileName;
using BoardRecords::LayerPolarityPositive;
using BoardRecords::LayerTypeSilkBottom;
using BoardRecords::LayerTypeSilkTop;
using BoardRecords::PointFileVersion;
using BoardRecords::PointSideBottom;
using BoardRecords::PointSideTop;
using BoardRecords::ShapeRound;

namespace {

// A label is turned a quarter turn when the frame is this much taller than wide.
constexpr double kTurnRatio = 1.3;
// Text length in font units: per character 1.3 glyph widths, plus a margin.
constexpr double kGlyphSpacing = 1.3;
// Times kGlyphSpacing this gives 260 units, the same as StrokeAdvance, so the length used for
// fitting matches the distance the text really advances.
constexpr double kGlyphWidth = 200;
constexpr double kTextMargin = 60;
// Font units below the centre line where the text's baseline box starts.
constexpr double kBaselineDrop = 150;
// Floor for the divisor q in DrawLabel. A larger q means smaller text, so this limits enlargement
// to 100 times.
constexpr double kSmallestScale = 0.01;
// Label lines are 4 mils wide at the label's scale, and never thinner than 1.
constexpr double kLabelPenWidth = 4;

// The frame is drawn this far outside the record's box, with this aperture.
constexpr float kFrameGap = 4;
constexpr std::int16_t kFrameLineSize = 2;
// The layer's box is widened by this much on every side.
constexpr float kFrameBoxMargin = 200;

// A quarter turn in whole numbers takes (x, y) to (-y, x) without rounding.
constexpr int kQuarterTurnCosine = 0;
constexpr int kQuarterTurnSine = 1;

// First row and row count of each 7-bit character code.
std::array<GlyphRows, 128> BuildGlyphIndex() {
    // Keeps only a first row and a count, so it relies on the rows of a character standing
    // together in the font table.
    std::array<GlyphRows, 128> index{};
    for (int i = 0; i < StrokeFontRows; ++i) {
        const std::int32_t code = StrokeFont[i].Code;
        // Leaving out code 0 keeps the closing rows of the table out of the index, so a NUL
        // character draws nothing.
        if (code <= 0 || code >= 128) continue;
        GlyphRows& g = index[static_cast<std::size_t>(code)];
        if (!g.First) g.First = &StrokeFont[i];
        ++g.Count;
    }
    return index;
}

bool WriteRecord(Platform::File& file, const IMAGE_OBJ_DATA& record) {
    return file.Write(&record, sizeof record) == sizeof record;
}

// Everything but the kind and the end points comes from the template.
IMAGE_OBJ_DATA LineFrom(const IMAGE_OBJ_DATA& lineTemplate, float x, float y, float x2, float y2) {
    IMAGE_OBJ_DATA line = lineTemplate;
    line.Kind = ImageKindLine;
    line.X = x;
    line.Y = y;
    line.X2 = x2;
    line.Y2 = y2;
    return line;
}

// Grows to hold each point it takes. A default Box already contains the origin, so it has to start
// from a real extent.
struct Box {
    float MinX = 0;
    float MinY = 0;
    float MaxX = 0;
    float MaxY = 0;
    void Take(float x, float y) {
        MinX = std::min(MinX, x);
        MinY = std::min(MinY, y);
        MaxX = std::max(MaxX, x);
        MaxY = std::max(MaxY, y);
    }
};

struct LayerSide {
    const char* Name;
    std::int16_t Side;
    std::int32_t LayerType;
};
constexpr LayerSide kFrameLayers[] = {
    {FrameLayerTop, PointSideTop, LayerTypeSilkTop},
    {FrameLayerBottom, PointSideBottom, LayerTypeSilkBottom},
};

// The four sides of the frame, each from where the one before ended; a line
// that cannot be written ends them.
void WriteFrameRectangle(Platform::File& file, const POINT_DATA& r, Box& box, std::int32_t& highestNet,
                         int& lines) {
    // With X 100 and a half width of 20, the frame runs from 76 to 124.
    const float left = r.X - r.PadHalfWidth - kFrameGap;
    const float right = r.X + r.PadHalfWidth + kFrameGap;
    const float bottom = r.Y - r.PadHalfHeight - kFrameGap;
    const float top = r.Y + r.PadHalfHeight + kFrameGap;
    // The first corner is repeated at the end, so side i runs from corner i to corner i + 1 and
    // the fourth side closes the frame.
    const float corners[5][2] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}, {left, bottom}};
    IMAGE_OBJ_DATA side{};
    side.Shape = ShapeRound;
    side.Polarity = ImageDark;
    side.SizeX = side.SizeY = kFrameLineSize;
    side.Net = r.Net;
    for (int i = 0; i < 4; ++i) {
        const IMAGE_OBJ_DATA line = LineFrom(side, corners[i][0], corners[i][1], corners[i + 1][0], corners[i + 1][1]);
        if (!WriteRecord(file, line)) return;
        box.Take(line.X, line.Y);
        box.Take(line.X2, line.Y2);
        highestNet = std::max(highestNet, r.Net);
        ++lines;
    }
}

}  // namespace

// The index is built on the first call and reused after that.
GlyphRows Glyph(char character) {
    static const std::array<GlyphRows, 128> index = BuildGlyphIndex();
    // Where char is signed, a byte above 127 would be a negative index; as unsigned it fails the
    // size test and gets an empty glyph.
    const auto code = static_cast<unsigned char>(character);
    return code < index.size() ? index[code] : GlyphRows{};
}

// Both results need the old x and y, so the differences are taken before either is overwritten.
// Mind the parameter order: centre Y comes before centre X.
void RotateVertex(float& x, float& y, float centreY, float centreX, int cosine, int sine) {
    const float dx = x - centreX;
    const float dy = y - centreY;
    x = centreX + static_cast<float>(cosine) * dx - static_cast<float>(sine) * dy;
    y = centreY + static_cast<float>(sine) * dx + static_cast<float>(cosine) * dy;
}

int DrawLabel(Platform::File& file, const IMAGE_OBJ_DATA& lineTemplate, std::string_view text, float halfHeight,
              float halfWidth, float centreY, float centreX) {
    const double width = 2.0 * halfWidth;
    const double height = 2.0 * halfHeight;
    const double n = static_cast<double>(text.size());
    // A box 100 wide turns its text when 131 high, but not when 130 high.
    const bool turned = height > kTurnRatio * width;
    const double length = n * kGlyphSpacing * kGlyphWidth + kTextMargin;
    // q is font units per board unit, and the tighter direction decides. For "R1" in a box 200
    // wide and 100 high, the length is 580, so q is the larger of 2.9 and 4.8, and each character
    // advances about 54.
    double q = turned ? std::max(length / height, StrokeLineHeight / width)
                      : std::max(length / width, StrokeLineHeight / height);
    // The negated test also catches NaN, which a plain less-than would let through.
    if (!(q >= kSmallestScale)) q = kSmallestScale;
    const double advance = StrokeAdvance / q;
    const double halfText = n * 0.5 * StrokeAdvance / q;
    // After the quarter turn the font's upward direction points to smaller x. The baseline
    // therefore starts right of the centre, and the text runs toward larger y.
    double startX = turned ? centreX + kBaselineDrop / q : centreX - halfText;
    double startY = turned ? centreY - halfText : centreY - kBaselineDrop / q;

    IMAGE_OBJ_DATA line = lineTemplate;
    const double pen = kLabelPenWidth / q;
    // Cut to a whole number: q 0.5 gives a pen of 8, while q 4.8 gives 0.83, which is raised to 1.
    line.SizeX = line.SizeY = pen >= 1 ? static_cast<std::int16_t>(std::min(pen, 32767.0)) : std::int16_t{1};

    int written = 0;
    float previousX = static_cast<float>(startX);
    float previousY = static_cast<float>(startY);
    for (const char c : text) {
        const GlyphRows glyph = Glyph(c);
        for (int i = 0; i < glyph.Count; ++i) {
            const StrokeRow& row = glyph.First[i];
            float x = static_cast<float>(row.X);
            float y = static_cast<float>(row.Y);
            // Turned about the font's own origin, before the scaled point is added to the start of
            // the character.
            if (turned) RotateVertex(x, y, 0, 0, kQuarterTurnCosine, kQuarterTurnSine);
            const float px = static_cast<float>(startX + x / q);
            const float py = static_cast<float>(startY + y / q);
            if (row.Pen == StrokePenDraw) {
                if (!WriteRecord(file, LineFrom(line, previousX, previousY, px, py))) break;
                ++written;
            }
            // A move row writes nothing, but sets where the next stroke begins.
            previousX = px;
            previousY = py;
        }
        // Characters without rows, such as the blank, still take their full advance.
        if (turned)
            startY += advance;
        else
            startX += advance;
    }
    return written;
}

// The returned view points into the record's own field, so it must not outlive the record. The cut
// is at the first dot, so "A.1.2" gives "1.2", and a name ending in its only dot gives an empty
// label, which WriteFrameLayers does not draw.
std::string_view FrameLabel(const POINT_DATA& record, LabelRule rule) {
    const std::string_view name = FieldText(record.PartsId);
    if (rule == LabelRule::PinAfterDot && record.Shape == ShapeRound) {
        const std::size_t dot = name.find('.');
        if (dot != std::string_view::npos) return name.substr(dot + 1);
    }
    return name;
}

FrameLayerResult WriteFrameLayers(const POINT_FILE_HEADER* header, const POINT_DATA* records,
                                  const AnsiString& folder, const FrameLayerOptions& options) {
    FrameLayerResult result;
    // These early returns leave both file lists empty, so Ok() is true and only the empty
    // WrittenFiles tells that nothing was made.
    if (!header || !records || header->Count < 2 || header->Version != PointFileVersion) return result;
    if (folder.IsEmpty() || !DirectoryExists(folder)) return result;
    const int count = header->Count;

    const POINT_DATA& first = records[0];
    // Both layers start from the first record's box, since a zero Box would pull the origin into
    // their extent.
    const Box seed{first.X - first.PadHalfWidth, first.Y - first.PadHalfHeight, first.X + first.PadHalfWidth,
                   first.Y + first.PadHalfHeight};

    for (const LayerSide& layer : kFrameLayers) {
        const AnsiString layerFolder = IncludeTrailingBackslash(folder) + layer.Name;
        const AnsiString image = layerFolder + "\\" + LayerImageFileName;
        if (!DirectoryExists(layerFolder) && !CreateDir(layerFolder)) {
            result.FailedFiles.push_back(image);
            continue;
        }
        // The layer is made anew: a run that writes nothing leaves no old file behind.
        if (FileExists(image)) DeleteFile(image);
        Platform::AtomicFileWriter out;
        if (!out.Begin(image)) {
            result.FailedFiles.push_back(image);
            continue;
        }
        LAYER_HEAD_DATA h{};
        h.Version = LayerFileVersion;
        h.Polarity = LayerPolarityPositive;
        // This first header reserves the space in front of the records; its counts and extent are
        // not known yet.
        h.FirstOffset = h.EndOffset = static_cast<std::int32_t>(sizeof h);
        bool written = out.Write(&h, sizeof h) == sizeof h;

        Box box = seed;
        std::int32_t highestNet = 0;
        int lines = 0;
        int recordsOfSide = 0;
        for (int i = 0; written && i < count; ++i) {
            const POINT_DATA& r = records[i];
            if (r.Side != layer.Side) continue;
            ++recordsOfSide;
            WriteFrameRectangle(out.Out(), r, box, highestNet, lines);
            const std::string_view label = FrameLabel(r, options.Labels);
            if (!label.empty()) {
                IMAGE_OBJ_DATA labelLine{};
                labelLine.Shape = ShapeRound;
                labelLine.Polarity = ImageDark;
                labelLine.Net = r.Net;
                lines += DrawLabel(out.Out(), labelLine, label, r.PadHalfHeight, r.PadHalfWidth, r.Y, r.X);
            }
            if (options.RecordDrawn) options.RecordDrawn();
        }
        // With no record on this side, the started file is dropped and the layer is listed neither
        // as written nor as failed.
        if (lines == 0 && recordsOfSide == 0 && written) {
            out.Discard();
            continue;
        }
        h.LineCount = lines;
        h.LayerType = layer.LayerType;
        h.MinX = box.MinX - kFrameBoxMargin;
        h.MinY = box.MinY - kFrameBoxMargin;
        h.MaxX = box.MaxX + kFrameBoxMargin;
        h.MaxY = box.MaxY + kFrameBoxMargin;
        h.MaxNet = highestNet;
        // Read before the seek, while the position still stands behind the last record.
        h.EndOffset = static_cast<std::int32_t>(out.Out().Position());
        written = written && out.Out().Seek(0) && out.Write(&h, sizeof h) == sizeof h;
        // A failed layer is reported by its path, and the other side is still attempted.
        if (!written || !out.Commit()) {
            result.FailedFiles.push_back(image);
            continue;
        }
        result.WrittenFiles.push_back(image);
        result.HighestNet = std::max(result.HighestNet, highestNet);
    }
    return result;
}

}  // namespace FrameLayers
