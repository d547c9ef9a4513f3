/*
 * Turns a line of the file into a Record and finds the net in it, for both passes. TakeRecord
 * comes first: it decides whether the net is a number, which then stands after "NET" in the text,
 * or a name kept apart, and FindNet and IsTestRecord rely on that choice. NetNames gathers names
 * and the highest net number during the scan; Number must run before FindNet can report a named
 * net as found, because a name counts as found once its number is above 0.
 */
#include "converter/ipc356/Ipc356Record.h"

#include "converter/LeadingInteger.h"
#include "converter/TextChars.h"
#include "platform/system/text/Blanks.h"

#include <algorithm>
#include <limits>

namespace Ipc356 {

namespace {

// Columns of the standard's fixed layout, counted from 1.
constexpr std::size_t kNetColumn = 4;
constexpr std::size_t kMidPointColumn = 32;
constexpr std::size_t kFieldsColumn = 33;
constexpr std::size_t kPlatingColumn = 38;
constexpr std::size_t kAccessColumn = 39;
constexpr std::size_t kCodeWidth = 3;

bool AllDigits(std::string_view s) { return !s.empty() && std::all_of(s.begin(), s.end(), IsDigit); }

// The net's name: from the net column to the first blank.
std::string_view NetToken(const std::string& piece) {
    if (piece.size() < kNetColumn) return {};
    std::size_t end = kNetColumn - 1;
    while (end < piece.size() && !Platform::IsBlankOrControl(piece[end])) ++end;
    return std::string_view(piece).substr(kNetColumn - 1, end - (kNetColumn - 1));
}

bool HasFullCode(const std::string& piece) {
    return piece.size() >= kCodeWidth && AllDigits(std::string_view(piece.data(), kCodeWidth));
}

// Stops at the first character that is no digit: "078" gives 78, and a "P" record gives 0.
int LeadingCode(const std::string& piece) {
    int code = 0;
    for (std::size_t i = 0; i < kCodeWidth && i < piece.size() && IsDigit(piece[i]); ++i) code = code * 10 + (piece[i] - '0');
    return code;
}

std::int32_t ParseInteger(std::string_view text, std::size_t pos, std::size_t& end) {
    // substr throws for a start beyond the text, so the position is held at the text's end.
    end = std::min(pos, text.size());
    std::size_t used = 0;
    const std::int32_t value = LeadingInteger(text.substr(end), used);
    end += used;
    return value;
}

// Where a record goes on after a named net.
std::size_t AfterName(const Record& record) { return kNetColumn - 1 + record.name.size(); }

}  // namespace

void TakeRecord(const std::string& piece, Record& record) {
    record.text = piece;
    record.code = LeadingCode(piece);
    record.parameter = !piece.empty() && piece[0] == 'P';
    record.name.clear();
    record.fixedLayout = piece.size() >= kAccessColumn && piece[kAccessColumn - 1] == 'A';

    const std::string_view net = NetToken(piece);
    std::size_t shift = 0;
    if (net.size() >= 2 && net[0] == 'N' && AllDigits(net.substr(1))) {
        // Index 4 is just behind the "N" of column 4, so "317N123" becomes "317NET123". What
        // follows moves two places, which shift carries into fieldsFrom: 32 + 2 = 34.
        record.text.insert(kNetColumn, "ET");
        shift = 2;
    } else if (piece.size() >= kNetColumn + 3 && piece.compare(kNetColumn - 1, 4, "N/C ") == 0) {
        // Four characters replace four, so no column moves and shift stays 0.
        record.text.replace(kNetColumn - 1, 4, "NET0");
    } else if (!net.empty() && !(net.size() > 3 && net.substr(0, 3) == "NET" && AllDigits(net.substr(3))) &&
               HasFullCode(piece)) {
        record.name.assign(net);
    }
    if (record.fixedLayout) {
        // The marks come from the piece as read, where the fixed columns still hold after the
        // rewrite of the text.
        record.midPointMark = piece[kMidPointColumn - 1];
        record.platingMark = piece[kPlatingColumn - 1];
        record.fieldsFrom = kFieldsColumn - 1 + shift;
    }
}

std::int32_t IntegerAt(std::string_view text, std::size_t pos) {
    std::size_t end = 0;
    return ParseInteger(text, pos, end);
}

std::size_t Find(const std::string& text, char c, std::size_t from) {
    return from >= text.size() ? kNoPosition : text.find(c, from);
}

void NetNames::Note(const std::string& name) {
    // The 0 holds the place until Number runs; a repeated name is not inserted again and keeps its
    // first place in the order.
    if (numbers_.emplace(name, 0).second) order_.push_back(name);
}

void NetNames::NoteNumber(std::int32_t net) { highestNumbered_ = std::max(highestNumbered_, net); }

void NetNames::Number() {
    // Counted in 64 bits so that stepping past the largest 32-bit number cannot overflow; names
    // beyond it share that number. With 12 as the highest net, GND and VCC noted in that order get
    // 13 and 14.
    std::int64_t next = std::int64_t{highestNumbered_} + 1;
    for (const std::string& name : order_) {
        numbers_[name] = static_cast<std::int32_t>(std::min<std::int64_t>(next, std::numeric_limits<std::int32_t>::max()));
        ++next;
    }
}

std::int32_t NetNames::NumberOf(const std::string& name) const {
    const auto it = numbers_.find(name);
    return it == numbers_.end() ? 0 : it->second;
}

bool IsTestRecord(const Record& record) {
    switch (record.code) {
    case kConductorCode:
    case kOutlineCode:
    case kAdjacencyCode:
    case kConductorMoreCode:
    case kOutlineMoreCode:
    case kAdjacencyMoreCode: return false;
    default: break;
    }
    if (record.parameter) return false;
    // The search starts behind the name, so an "A" inside a net called DATA is not taken for the
    // access key.
    if (!record.name.empty()) return Find(record.text, 'A', AfterName(record)) != kNoPosition;
    return record.text.find("NET") != kNoPosition && record.text.find('A') != kNoPosition;
}

NetField FindNet(const Record& record, const NetNames& names) {
    NetField net;
    if (!record.name.empty()) {
        net.found = names.NumberOf(record.name) > 0;
        net.number = names.NumberOf(record.name);
        // Set even while the name has no number yet: the layer scan looks for the "L" from here.
        net.after = AfterName(record);
        return net;
    }
    const std::size_t at = record.text.find("NET");
    if (at == kNoPosition) return net;
    net.found = true;
    net.number = ParseInteger(record.text, at + 3, net.after);
    return net;
}

}  // namespace Ipc356
