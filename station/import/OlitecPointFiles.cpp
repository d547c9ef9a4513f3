// Olitec ".DSP" files, one per side: an "ADAPT:" header of 54 bytes, then
// 12-byte records of a probe number and the position in the tester's grid.
#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "station/document/Form2.h"
#include "station/import/ApsReaders.h"
#include "station/import/TextApsFiles.h"
#include "station/import/TextApsFormats.h"
#include "station/import/TextApsScan.h"
#include "station/common/MessageRows.h"

namespace TextAps {

namespace {

constexpr std::string_view kHeaderWord = "ADAPT:";
// The first word is looked at no further than this.
constexpr std::size_t kFirstWordLength = 255;
constexpr std::size_t kRecordsAt = 54;
constexpr std::size_t kRecordSize = 12;
constexpr std::size_t kXAt = 8;
constexpr std::size_t kYAt = 10;
constexpr float kMilsPerXStep = 1.9292f;
constexpr float kMilsPerYStep = 1.9305f;
constexpr std::int32_t kProbeDivisor = 1000;

bool HasHeaderWord(std::string_view file) {
    Scanner in(file);
    const auto word = in.NextWord();
    return word && Contains(word->substr(0, kFirstWordLength), kHeaderWord);
}

}  // namespace

bool AppendOlitecPoints(std::string_view file, int side, std::int32_t& net, LineSink& text) {
    if (!HasHeaderWord(file)) return false;
    const std::size_t count = WholeRecords(file, kRecordsAt, kRecordSize);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t record = kRecordsAt + i * kRecordSize;
        const std::int32_t m = Int32At(file, record);
        const float x = static_cast<float>(Int16At(file, record + kXAt)) * kMilsPerXStep;
        const float y = static_cast<float>(Int16At(file, record + kYAt)) * kMilsPerYStep;
        // Both parts keep the sign of m, as C's division gives them.
        AppendFractionLine(text, x, y, static_cast<float>(m / kProbeDivisor), static_cast<float>(m % kProbeDivisor),
                           ++net, side);
    }
    return true;
}

}  // namespace TextAps

bool ReadOlitecDspData(TForm2* form, const AnsiString& first, const AnsiString& second, const AnsiString& textPath) {
    std::int32_t net = 0;
    return TextAps::ReadBinarySideFilesIntoText(
        form, first, second, textPath,
        [&](const AnsiString& path, std::string_view file, int side, TextAps::LineSink& text) {
            if (TextAps::AppendOlitecPoints(file, side, net, text)) return;
            const AnsiString message = MessageText(MessageRow::FormatError) + "\n" + path;
            MessageBox(TextAps::BoxOwner(form), message.c_str(), MessageText(MessageRow::ErrorCaption).c_str(),
                       MB_OK | MB_ICONERROR);
        });
}
