/*
 * Turns lines of the Fabmaster text files into fields, and fields into numbers. Its readers pass a
 * units line's word to TakeAscUnit and multiply the coordinates that follow by the resulting
 * scale.
 */
#include "converter/fabmaster/AscFields.h"

#include "platform/system/text/Blanks.h"
#include "platform/system/text/SysText.h"

std::vector<std::string> AscFields(std::string_view line, std::size_t maxFields) {
    while (!line.empty() && Platform::IsBlankControlOrDelete(line.front())) line.remove_prefix(1);
    while (!line.empty() && Platform::IsBlankControlOrDelete(line.back())) line.remove_suffix(1);
    std::vector<std::string> fields;
    std::string field;
    for (const char c : line) {
        if (Platform::IsBlankControlOrDelete(c)) {
            if (!field.empty()) {
                // With a limit of 2, "a b c d" stops after "C", which the check behind the loop
                // then drops.
                if (fields.size() == maxFields) break;
                fields.push_back(std::move(field));
                // A moved-from string has no defined content.
                field.clear();
            }
            continue;
        }
        field.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    }
    if (!field.empty() && fields.size() < maxFields) fields.push_back(std::move(field));
    return fields;
}

double AscNumber(const std::string& field) { return StrToFloatDef(AnsiString(field), 0.0); }

void TakeAscUnit(const std::string& unit, double& milsPerUnit) {
    if (unit == "INCH") milsPerUnit = kAscMilsPerInch;
    if (unit == "MM") milsPerUnit = kAscMilsPerMillimetre;
}
