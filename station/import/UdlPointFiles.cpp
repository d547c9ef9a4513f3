// UDL point lists of L&M and UCAM: one point per line, fields split at each
// single blank, positions in ten-thousandths of a millimetre.
#include "station/document/Form2.h"
#include "station/import/ApsReaders.h"
#include "station/import/ImportedPoints.h"
#include "station/import/TextApsFiles.h"
#include "station/import/TextApsFormats.h"
#include "station/import/TextApsScan.h"

#include <vector>

namespace TextAps {

namespace {

constexpr float kMilsPerTenThousandthMillimetre = 0.003937008f;
constexpr float kSingleDensityDivisor = 100.0f;
constexpr float kDoubleDensityDivisor = 50.0f;
// Fields up to the second pair's Y (f8) must be there; the net (f9) may not.
constexpr std::size_t kLeastFields = 8;
constexpr std::size_t kNetField = 8;
constexpr int kNetWhenNoneFollows = 1;
constexpr std::string_view kPointRecord = "1";
constexpr std::string_view kUcamPairFlag = "4097";
constexpr std::string_view kNoPairFlag = "8192";
constexpr std::string_view kPairFlag = "1";
constexpr std::string_view kNoPairFlagShort = "0";

// The line's fields at each blank (two blanks in a row give an empty field)
// up to the net's: that one holds the rest of the line, whatever its length.
void SplitFields(std::string_view line, std::vector<std::string_view>& fields) {
    fields.clear();
    for (;;) {
        if (fields.size() == kNetField) {
            fields.push_back(line);
            return;
        }
        const std::size_t blank = line.find(' ');
        fields.push_back(line.substr(0, blank));
        if (blank == std::string_view::npos) return;
        line.remove_prefix(blank + 1);
    }
}

std::int32_t Number(std::string_view field) { return ImportedPoints::LeadingInt(field); }

float Mils(std::int64_t tenThousandthsOfMillimetre) {
    return static_cast<float>(tenThousandthsOfMillimetre) * kMilsPerTenThousandthMillimetre;
}

void AppendUdlLine(std::string_view line, UdlDialect dialect, std::vector<std::string_view>& fields,
                   LineSink& text) {
    SplitFields(line, fields);
    if (fields.size() < kLeastFields || fields[0] != kPointRecord) return;
    const bool ucam = dialect != UdlDialect::Lm;
    std::string_view flag = fields[3];
    if (ucam && flag == kUcamPairFlag) flag = kPairFlag;
    if (flag == kNoPairFlag) flag = kNoPairFlagShort;
    if (flag != kPairFlag && flag != kNoPairFlagShort) return;
    const std::string_view letter = fields[2].substr(0, 1);
    if (letter != "B" && letter != "T") return;
    const int side = letter == "B" ? kFirstSide : kSecondSide;

    // Worked out in 64 bits: a sum or a sign change of two 32-bit numbers
    // from the file does not overflow there.
    const std::int64_t f5 = Number(fields[4]);
    const std::int64_t f6 = Number(fields[5]);
    const std::int64_t f7 = Number(fields[6]);
    const std::int64_t f8 = Number(fields[7]);
    // UCAM counts Y the other way.
    const std::int64_t ySign = ucam ? -1 : 1;
    float x2 = 0;
    float y2 = 0;
    if (flag == kPairFlag) {
        const float divisor = dialect == UdlDialect::UcamDoubleDensity ? kDoubleDensityDivisor : kSingleDensityDivisor;
        x2 = Mils(f7 + f5) / divisor;
        y2 = Mils(ySign * (f8 + f6)) / divisor;
    }
    // Blanks alone after f8 are no net; "f8  5" is an empty f9, which reads 0.
    const std::string_view rest = fields.size() > kNetField ? fields[kNetField] : std::string_view();
    const bool netFollows = rest.find_first_not_of(' ') != std::string_view::npos;
    const std::int32_t net = netFollows ? Number(rest.substr(0, rest.find(' '))) : kNetWhenNoneFollows;
    AppendFractionLine(text, Mils(f5), Mils(ySign * f6), x2, y2, net, side);
}

}  // namespace

void AppendUdlPoints(Scanner& in, UdlDialect dialect, LineSink& text) {
    std::vector<std::string_view> fields;
    std::string_view line;
    while (in.NextLine(line)) AppendUdlLine(line, dialect, fields, text);
}

}  // namespace TextAps

bool ReadLmUdlData(TForm2* form, const AnsiString& first, const AnsiString& textPath) {
    return TextAps::ReadTextFileIntoText(form, first, textPath, [](TextAps::Scanner& in, TextAps::LineSink& text) {
        TextAps::AppendUdlPoints(in, TextAps::UdlDialect::Lm, text);
    });
}

bool ReadUcamUdlData(TForm2* form, const AnsiString& first, const AnsiString& textPath) {
    // Only the single density is named; any other text reads as double.
    const bool single = form && form->UdlDensityText == kUdlSingleDensity;
    const TextAps::UdlDialect dialect =
        single ? TextAps::UdlDialect::UcamSingleDensity : TextAps::UdlDialect::UcamDoubleDensity;
    return TextAps::ReadTextFileIntoText(form, first, textPath,
                                         [dialect](TextAps::Scanner& in, TextAps::LineSink& text) {
                                             TextAps::AppendUdlPoints(in, dialect, text);
                                         });
}
