// D-code records: the quoted list of a type-6 record, cut into primitive
// tokens, and the round, stroke and polygon primitives they add.
#include "converter/LmObjRecords.h"

#include "converter/LeadingInteger.h"

#include <cstdlib>
#include <string>

namespace {

// Both sizes of a primitive that gives neither, in file units.
constexpr std::int64_t kDefaultPrimitiveSize = 20;
// Every polygon vertex is this wide and high, in mils.
constexpr float kVertexSize = 10.0f;
// A token runs on over these characters after its letter.
bool IsTokenCharacter(char c) { return (c >= '0' && c <= '9') || c == ',' || c == '-' || c == '+'; }

bool IsInRange(int d) { return d >= 0 && d < kLmObjDcodeMax; }

// The index entry of d before a primitive is appended: a D-code met for the
// first time starts at the position the primitive takes.
OBJ_DCODE_INDEX& NoteNextPrimitive(int d) {
    OBJ_DCODE_INDEX& entry = DcodeIndexTable[static_cast<std::size_t>(d)];
    if (entry.Counter < 1 || entry.Dcode != d) entry = {d, 1, DcodePrimitiveCount()};
    return entry;
}

// The integer at the start of `text`; true, with `text` after the next
// comma, when there is a comma. Without one `text` stays as it was.
bool TakeValue(std::string_view& text, std::int64_t& value) {
    value = LeadingInteger(text);
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return false;
    text.remove_prefix(comma + 1);
    return true;
}

}  // namespace

int AddShapePrimitive(std::string_view token, int d) {
    if (DcodeIndexTable.empty() || !IsInRange(d) || token.size() < 2) return -1;
    const char letter = token.front();
    std::int32_t kind = 0;
    if (letter == 'C' || letter == 'c') kind = kLmObjRound;
    else if (letter == 'L' || letter == 'l') kind = kLmObjRectangle;
    else return -1;
    const std::int32_t polarity = letter == 'c' || letter == 'l' ? -1 : 1;

    std::string_view text = token.substr(1);
    std::int64_t a = 0, b = 0, c = 0, e = 0;
    if (!TakeValue(text, a) || !TakeValue(text, b)) return -1;
    // Without a third or fourth comma the next value reads the same text again.
    TakeValue(text, c);
    TakeValue(text, e);
    std::string_view rest = text;
    if (!SkipBlanks(rest)) return -1;
    const std::int64_t w = LeadingInteger(text);

    double x = static_cast<double>(a), y = static_cast<double>(b);
    std::int64_t width = c, height = e;
    if (kind == kLmObjRectangle) {
        // A stroke from (a, b) to (c, e); a slanted one is taken as its
        // horizontal extent by its width.
        x = static_cast<double>(a + c) * 0.5;
        y = static_cast<double>(b + e) * 0.5;
        const std::int64_t dx = std::abs(c - a), dy = std::abs(e - b);
        width = dx != 0 ? dx : w;
        height = dx != 0 ? w : dy;
    }
    if (width == 0 && height == 0) width = height = kDefaultPrimitiveSize;
    else if (width == 0) width = height;
    else if (height == 0) height = width;

    OBJ_DCODE_INDEX& entry = NoteNextPrimitive(d);
    DcodePrimitiveList.push_back({LmObjMils(static_cast<float>(x)), LmObjMils(static_cast<float>(y)),
                                  LmObjMils(static_cast<float>(width)), LmObjMils(static_cast<float>(height)), d, kind,
                                  polarity, entry.Counter});
    ++entry.Counter;
    return d;
}

int AddPolygonPrimitive(std::string_view token, int d) {
    if (DcodeIndexTable.empty() || !IsInRange(d) || token.find('"') == std::string_view::npos || token.size() < 4)
        return -1;
    const char letter = token.front();
    if (letter != 'P' && letter != 'p') return -1;
    const std::int32_t polarity = letter == 'p' ? -1 : 1;
    std::string_view text = token.substr(1);
    if (!text.empty() && text.front() == ',') text.remove_prefix(1);

    for (;;) {
        if (!SkipBlanks(text)) break;
        const std::int32_t x = LeadingInteger(text);
        const std::size_t between = text.find(',');
        if (between == std::string_view::npos) break;
        text.remove_prefix(between + 1);
        if (!SkipBlanks(text)) break;
        const std::int32_t y = LeadingInteger(text);
        const OBJ_DCODE_INDEX& entry = NoteNextPrimitive(d);
        DcodePrimitiveList.push_back({LmObjMils(static_cast<float>(x)), LmObjMils(static_cast<float>(y)), kVertexSize,
                                      kVertexSize, d, kLmObjPolygonVertex, polarity, entry.Counter});
        const std::size_t after = text.find(',');
        if (after == std::string_view::npos) break;
        text.remove_prefix(after + 1);
    }
    // All vertices of one polygon share one sequence number.
    ++DcodeIndexTable[static_cast<std::size_t>(d)].Counter;
    return 1;
}

int ParseDcodeRecord(std::string_view record) {
    if (record.size() < 2 || record[0] != '6' || record[1] != ' ' || record.find('"') == std::string_view::npos)
        return -1;
    std::string_view text = record;
    if (!DropFirstField(text)) return -1;
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) return -1;
    // A negative D-code passes here; each primitive refuses it.
    const int d = LeadingInteger(text.substr(0, blank));
    if (d >= kLmObjDcodeMax) return -1;
    // The D-code and two fields that are not used, then the quoted list.
    for (int field = 0; field < 3; ++field)
        if (!DropFirstField(text)) return -1;
    if (text.front() != '"') return -1;
    text.remove_prefix(1);

    std::string token;
    while (text.size() >= 2) {
        if (!SkipBlanks(text)) break;
        token.assign(1, text.front());
        std::size_t i = 1;
        // "PI" reads as "P".
        if ((text[0] == 'P' || text[0] == 'p') && text.size() > 1 && (text[1] == 'I' || text[1] == 'i')) i = 2;
        while (i < text.size() && IsTokenCharacter(text[i])) token += text[i++];
        // The character that ends a token becomes its closing quote and still
        // starts the rest.
        if (i < text.size()) token += '"';
        text.remove_prefix(i);
        const char letter = token.front();
        if (letter == 'C' || letter == 'c' || letter == 'L' || letter == 'l') AddShapePrimitive(token, d);
        else if (letter == 'P' || letter == 'p') AddPolygonPrimitive(token, d);
    }
    return d;
}
