// The binary point files of Mania (".PIN") and Circuit Line (".$RI"): fixed
// records of little-endian 16-bit numbers in the testers' own units.
#include "station/import/ApsReaders.h"
#include "station/import/TextApsFiles.h"
#include "station/import/TextApsFormats.h"
#include "station/import/TextApsScan.h"

namespace TextAps {

namespace {

// Mania: a signed side byte, three unused bytes, then w1 to w6 (w5 and w6
// unused).
constexpr std::size_t kManiaRecordSize = 16;
constexpr std::size_t kManiaWordsAt = 4;
// Circuit Line: one leading word, then records of w1 to w4.
constexpr std::size_t kCircuitLineStart = 2;
constexpr std::size_t kCircuitLineRecordSize = 8;

constexpr std::size_t kWordSize = 2;

std::int16_t Word(std::string_view bytes, std::size_t record, std::size_t index) {
    return Int16At(bytes, record + index * kWordSize);
}

}  // namespace

void AppendManiaPoints(std::string_view file, LineSink& text) {
    const std::size_t count = WholeRecords(file, 0, kManiaRecordSize);
    std::int32_t net = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t record = i * kManiaRecordSize;
        const auto sideFlag = static_cast<signed char>(file[record]);
        const std::size_t words = record + kManiaWordsAt;
        const std::int16_t w1 = Word(file, words, 0), w2 = Word(file, words, 1);
        const std::int16_t w3 = Word(file, words, 2), w4 = Word(file, words, 3);
        // No second position: no point.
        if (w3 == 0 && w4 == 0) continue;
        AppendWholeLine(text, w1, w2, w3, w4, ++net, sideFlag > 0 ? kFirstSide : kSecondSide);
    }
}

void AppendCircuitLinePoints(std::string_view file, LineSink& text) {
    const std::size_t count = WholeRecords(file, kCircuitLineStart, kCircuitLineRecordSize);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t record = kCircuitLineStart + i * kCircuitLineRecordSize;
        const std::int16_t w1 = Word(file, record, 0), w2 = Word(file, record, 1);
        const std::int16_t w3 = Word(file, record, 2), w4 = Word(file, record, 3);
        AppendWholeLine(text, w3, w4, w1, w2, static_cast<std::int32_t>(i + 1), w1 < 0 ? kSecondSide : kFirstSide);
    }
}

}  // namespace TextAps

bool ReadManiaPinData(TForm2* form, const AnsiString& first, const AnsiString& textPath) {
    return TextAps::ReadBinaryFileIntoText(form, first, textPath, TextAps::AppendManiaPoints);
}

bool ReadCircuitLineRiData(TForm2* form, const AnsiString& first, const AnsiString& textPath) {
    return TextAps::ReadBinaryFileIntoText(form, first, textPath, TextAps::AppendCircuitLinePoints);
}
