#include "converter/ipc356/Ipc356Drawn.h"

#include "converter/LayerSlots.h"

#include "records/FieldCopy.h"

namespace Ipc356 {

using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::ImageDark;
using BoardRecords::ImageKindLine;
using BoardRecords::ShapeRound;

namespace {

constexpr std::size_t kBoardEdgeLength = std::char_traits<char>::length(kBoardEdge);
// Widths and heights when a record gives none, in 0.0001 inch.
constexpr std::int32_t kDefaultLineSize = 200;
constexpr std::int32_t kOutlineNet = -1;
// A continuation's points start at its fourth character.
constexpr std::size_t kContinuationText = 3;

}  // namespace

void DrawnRecords::StartConductor(const Record& record, const NetField& net, int defaultLayer) {
    if (!net.found) {
        state_ = State::Skipped;
        return;
    }
    const std::string& text = record.text;
    std::size_t pos = net.after;
    int layer = defaultLayer;
    if (const std::size_t l = Find(text, 'L', pos); l != kNoPosition) {
        layer = IntegerAt(text, l + 1);
        pos = l + 1;
    }
    std::int32_t width = kDefaultLineSize;
    if (const std::size_t x = Find(text, 'X', pos); x != kNoPosition) {
        width = IntegerAt(text, x + 1);
        pos = x + 1;
    }
    // A "Y" after the width gives the height unless a point's "X" comes first.
    std::int32_t height = kDefaultLineSize;
    if (const std::size_t y = Find(text, 'Y', pos); y != kNoPosition) {
        const std::size_t x = Find(text, 'X', pos);
        if (x == kNoPosition || y < x) {
            height = IntegerAt(text, y + 1);
            pos = y + 1;
        } else {
            height = width;
        }
    }
    if (layer < 0 || layer > kHighestLayerSlot) {
        state_ = State::Skipped;
        return;
    }
    Start(layer, net.number, width, height);
    Draw("*");
    if (pos < text.size()) Draw(std::string_view(text).substr(pos));
}

void DrawnRecords::StartOutline(const Record& record, int edgeSlot) {
    const std::size_t at = record.text.find(kBoardEdge);
    if (at == kNoPosition || edgeSlot < 0) {
        state_ = State::Skipped;
        return;
    }
    Start(edgeSlot, kOutlineNet, kDefaultLineSize, kDefaultLineSize);
    // The character after the name becomes the "*" that starts the polyline.
    Draw("*");
    const std::size_t rest = at + kBoardEdgeLength + 1;
    if (rest < record.text.size()) Draw(std::string_view(record.text).substr(rest));
}

void DrawnRecords::Continue(const Record& record) {
    if (state_ != State::Drawing || record.text.size() <= kContinuationText) return;
    Draw(std::string_view(record.text).substr(kContinuationText));
}

void DrawnRecords::Start(int slot, std::int32_t net, std::int32_t width, std::int32_t height) {
    state_ = State::Drawing;
    slot_ = slot;
    line_ = IMAGE_OBJ_DATA{};
    line_.Kind = ImageKindLine;
    line_.Shape = ShapeRound;
    line_.Polarity = ImageDark;
    line_.SizeX = TruncToInt16(Mils(width) / 2);
    line_.SizeY = TruncToInt16(Mils(height) / 2);
    line_.Net = net;
    starPending_ = false;
    firstOnly_ = false;
}

// Points run from an "X" or "Y" to the next blank or "*"; text between them
// is passed over.
void DrawnRecords::Draw(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '*') {
            Star();
            ++i;
        } else if (c == 'X' || c == 'Y') {
            std::size_t end = i;
            while (end < text.size() && text[end] != ' ' && text[end] != '*') ++end;
            NextPoint(PointOf(text.substr(i, end - i)));
            i = end;
        } else {
            ++i;
        }
    }
}

// A "*" ends the polyline in hand: one that is still only its first point
// becomes a segment of no length there.
void DrawnRecords::Star() {
    if (firstOnly_) Segment(first_, first_);
    firstOnly_ = false;
    starPending_ = true;
}

void DrawnRecords::NextPoint(Point p) {
    if (starPending_) {
        starPending_ = false;
        firstOnly_ = true;
        first_ = previous_ = p;
        return;
    }
    Segment(previous_, p);
    firstOnly_ = false;
    previous_ = p;
}

// A point with only an X takes the last Y, one with only a Y the last X.
DrawnRecords::Point DrawnRecords::PointOf(std::string_view token) {
    if (const std::size_t x = token.find('X'); x != std::string_view::npos) lastX_ = IntegerAt(token, x + 1);
    if (const std::size_t y = token.find('Y'); y != std::string_view::npos) lastY_ = IntegerAt(token, y + 1);
    return {Mils(lastX_), Mils(lastY_)};
}

void DrawnRecords::Segment(Point from, Point to) {
    line_.X = from.x;
    line_.Y = from.y;
    line_.X2 = to.x;
    line_.Y2 = to.y;
    GrowImageExtents(from.x, from.y);
    AppendSlotRecord(slot_, line_);
}

}  // namespace Ipc356
