// The head of the CircuitLine test file: a fixed template of tagged items,
// each the tag and a NUL, its length as a big-endian word and its value, the
// whole closed by "###" and a NUL. Only the date and the names change.
#include "platform/system/text/CodePage.h"
#include "station/output/BinaryTesterFiles.h"
#include "station/output/OutputBytes.h"

#include <utility>

namespace UniversalTest {
namespace {

constexpr std::uint32_t kDateTag = 3;
constexpr std::size_t kNameField = CircuitLineNameBytes + 1;
constexpr char kTemplateName[] = "27B029";
constexpr char kTemplateEnd[] = "###";

std::string Byte(std::uint8_t value) { return std::string(1, static_cast<char>(value)); }

std::string Big16(std::uint32_t value) {
    std::string bytes;
    OutputBytes::AppendBig16(bytes, value);
    return bytes;
}

std::string Big32(std::uint32_t value) {
    std::string bytes;
    OutputBytes::AppendBig32(bytes, value);
    return bytes;
}

// A text in a field of `size` bytes, NUL-padded; the text fits.
std::string Field(std::string_view text, std::size_t size) {
    std::string field(text);
    field.resize(size, '\0');
    return field;
}

std::string NameField(std::string_view name) {
    return Field(Platform::CutAtCharacter(name, CircuitLineNameBytes), kNameField);
}

// The words 3, day, month and year - 1900 of the local date, then the names.
std::string DateAndNames(std::time_t made, std::string_view name, std::string_view second, std::string_view third) {
    std::tm local{};
    ::localtime_r(&made, &local);
    std::string value = Big16(kDateTag) + Big16(static_cast<std::uint32_t>(local.tm_mday)) +
                        Big16(static_cast<std::uint32_t>(local.tm_mon + 1)) +
                        Big16(static_cast<std::uint32_t>(local.tm_year));  // years since 1900
    return value + NameField(name) + NameField(second) + NameField(third);
}

}  // namespace

void WriteCircuitLineHeader(std::string& file, std::string_view name, std::string_view secondName,
                            std::string_view thirdName, std::time_t made) {
    const std::pair<const char*, std::string> items[] = {
        {"V00", Big16(0)},
        {"V01", Byte(1)},
        {"V02", Byte(0)},
        {"V04", Byte(0)},
        {"V05", Byte(1)},
        {"V06", Byte(1)},
        {"V07", Big16(10)},
        {"V08", Byte(1)},
        {"V10", Byte(1)},
        {"V12", Field(kTemplateName, 16)},
        {"V13", DateAndNames(made, name, secondName, thirdName)},
        {"V14", Big32(0x00013800)},
        {"V15", Big32(1)},
        {"V16", Big32(1)},
        {"V17", Big32(10)},
        {"V18", Big32(80)},
        {"V19", Big32(11)},
        {"V20", Big32(19)},
        {"V21", Big32(1360)},
        {"V22", Big32(2058)},
        {"V23", Big32(3284)},
        {"V24", Byte(0)},
        {"V25", Big32(790)},
        {"V26", Big16(0x0148)},
        {"V38", Byte(0)},
        {"V39", Byte(1)},
        {"V41", Big16(50)},
        {"V42", Big16(50)},
        {"V43", Big16(1)},
        {"V44", Big32(404)},
        {"V45", Byte(0)},
        {"V46", Byte(0)},
        {"V47", Byte(0)},
        {"V48", Byte(1)},
        {"V49", Byte(1)},
        {"V50", Byte(0)},
        {"V51", Byte(0)},
        {"V52", Byte(0)},
        {"V53", Byte(0)},
        {"V54", Byte(0)},
        {"V55", Byte(0)},
        {"V56", Byte(0)},
        {"V57", Byte(7)},
        {"V58", Byte(2)},
        {"V59", Big16(7)},
    };
    for (const auto& [tag, value] : items) {
        file += tag;
        file += '\0';
        OutputBytes::AppendBig16(file, static_cast<std::uint32_t>(value.size()));
        file += value;
    }
    file += kTemplateEnd;
    file += '\0';
}

}  // namespace UniversalTest
