/*
 * Turns the text of the parts-range file into a use flag and part rows, and back. Read finds the
 * flag line first, then passes part lines through FieldsOf; Lines builds the whole text anew from
 * flag and rows, so comments that Read skipped are not carried over.
 */
#include "station/output/Zpc931IniText.h"

#include "platform/system/text/StringList.h"

namespace Zpc931Ini {
namespace {

constexpr char kFlagMark[] = "USE_ZPC931.INI:=";
constexpr char kFlagTrue[] = ":=TRUE";
constexpr char kFlagLine[] = "//Use_Zpc931.INI:=";
constexpr char kTitleLine[] = "//Parts Act Unit Mode Rng";
constexpr char kRuleLine[] = "//----- --- ---- ---- ---";
constexpr char kValueSeparator[] = "  ";
constexpr std::size_t kMostFields = 10;

bool IsComment(const AnsiString& line) { return !line.IsEmpty() && line[1] == '/'; }

}  // namespace

std::vector<AnsiString> FieldsOf(const AnsiString& line) {
    std::string text = line.str() + ' ';
    for (char& c : text)
        if (static_cast<unsigned char>(c) < ' ') c = ' ';
    std::vector<AnsiString> fields;
    std::size_t at = text.find_first_not_of(' ');
    while (at != std::string::npos && fields.size() < kMostFields) {
        const std::size_t end = text.find(' ', at);
        fields.emplace_back(text.substr(at, end - at));
        at = text.find_first_not_of(' ', end);
    }
    return fields;
}

Contents Read(const TStringList& lines) {
    Contents contents;
    bool flagLineSeen = false;
    const int count = lines.Count;
    for (int i = 0; i < count; ++i) {
        const AnsiString line = lines[i].Trim();
        if (line.IsEmpty()) continue;
        if (!flagLineSeen) {
            const AnsiString upper = line.UpperCase();
            // Tested before IsComment, because the flag line that Lines writes itself starts with
            // "//" and would be skipped as a comment.
            if (upper.Pos(kFlagMark) > 0) {
                flagLineSeen = true;
                contents.use = upper.Pos(kFlagTrue) > 0;
                continue;
            }
        }
        if (IsComment(line)) continue;
        if (!flagLineSeen) break;
        const std::vector<AnsiString> fields = FieldsOf(line);
        if (fields.empty()) continue;
        PartRow row;
        // Fields past the fifth are dropped; missing ones stay empty.
        for (std::size_t f = 0; f < row.size() && f < fields.size(); ++f) row[f] = fields[f];
        contents.parts.push_back(row);
    }
    return contents;
}

std::vector<std::string> Lines(bool use, const std::vector<PartRow>& rows) {
    std::vector<std::string> lines{std::string(kFlagLine) + (use ? "True" : "False"), kTitleLine, kRuleLine};
    for (const PartRow& row : rows) {
        const AnsiString part = row[0].Trim();
        if (part.IsEmpty()) continue;
        std::string line = part.str();
        for (std::size_t f = 1; f < row.size(); ++f) {
            const AnsiString value = row[f].Trim();
            // Blank runs count as one separator, so a value written after a gap would be read back
            // one column too early: with Act empty, "R1", "", "K" gives just "R1".
            if (value.IsEmpty()) break;
            line.append(kValueSeparator).append(value.str());
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace Zpc931Ini
