#include "station/document/PartNames.h"

#include "records/FieldCopy.h"

namespace PartNames {

namespace {

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string_view Of(const BoardRecords::POINT_DATA& point) { return FieldText(point.PartsId); }

std::string_view PartOf(std::string_view name) {
    std::size_t cut = name.find('.');
    if (cut == std::string_view::npos) cut = name.find('-');
    return name.substr(0, cut);
}

bool UpperEquals(std::string_view name, const AnsiString& text) {
    // Equal upper-cased texts are equal letter by letter without regard to
    // case; only such a name is upper-cased in full.
    const std::string& t = text.str();
    if (name.size() != t.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (AsciiUpper(name[i]) != AsciiUpper(t[i])) return false;
    return AnsiString(name).UpperCase() == text;
}

}  // namespace PartNames
