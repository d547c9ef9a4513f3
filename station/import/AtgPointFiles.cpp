// ATG point files: the coordinate files of the two sides (".ZUO") and the
// reference list (".REF"), both in hundredths of a millimetre.
#include "platform/dialogs/MessageBoxes.h"
#include "station/import/ApsReaders.h"
#include "station/import/ImportedPoints.h"
#include "station/import/TextApsFiles.h"
#include "station/import/TextApsFormats.h"
#include "station/import/TextApsScan.h"
#include "station/view/Truncate.h"

#include <array>

namespace TextAps {

namespace {

constexpr float kMilsPerHundredthMillimetre = 0.3937008f;
constexpr std::string_view kTr2000Marker = "TR2000";
constexpr std::string_view kTr2000HeadingWord = "zeile";
constexpr std::string_view kPetkooMarker = "Petkoo Boardkoo";
constexpr std::array<std::string_view, 4> kPetkooColumns = {"x", "y", "x", "y"};
constexpr std::size_t kZuoRecordSize = 5;

// Whole mils: the single-precision product truncated toward zero.
std::int32_t Mils(std::int32_t hundredthsOfMillimetre) {
    const float mils = static_cast<float>(hundredthsOfMillimetre) * kMilsPerHundredthMillimetre;
    return TruncToInt(mils);
}

// Past the heading lines of a "TR2000" file: the first line holding "zeile"
// and every one right after it that holds it too.
void SkipTr2000Heading(Scanner& in) {
    std::string_view line;
    while (in.NextLine(line))
        if (Contains(line, kTr2000HeadingWord)) break;
    std::size_t dataStart = in.Position();
    while (in.NextLine(line) && Contains(line, kTr2000HeadingWord)) dataStart = in.Position();
    in.MoveTo(dataStart);
}

bool ReadsPetkooColumns(Scanner& in) {
    bool columns = true;
    for (const std::string_view expected : kPetkooColumns) {
        const auto word = in.NextWord();
        if (!word) return false;
        columns = columns && *word == expected;
    }
    return columns;
}

}  // namespace

bool AppendZuoPoints(Scanner& in, int side, bool& tr2000, LineSink& text) {
    bool petkoo = false;
    std::string_view line;
    while (in.NextLine(line)) {
        if (Contains(line, kTr2000Marker)) {
            tr2000 = true;
            break;
        }
        if (!tr2000 && Contains(line, kPetkooMarker)) {
            petkoo = true;
            break;
        }
    }
    bool known = true;
    if (tr2000) SkipTr2000Heading(in);
    else known = petkoo && ReadsPetkooColumns(in);

    // Records of five integers; a word that is not one ends the data, as
    // does a record whose first four numbers are all 0.
    for (;;) {
        std::array<std::int32_t, kZuoRecordSize> z{};
        for (std::int32_t& value : z) {
            const auto word = in.NextWord();
            const auto number = word ? WholeInteger(*word) : std::nullopt;
            if (!number) return known;
            value = *number;
        }
        if (z[0] == 0 && z[1] == 0 && z[2] == 0 && z[3] == 0) return known;
        AppendWholeLine(text, Mils(z[2]), Mils(z[3]), z[0], z[1], z[4], side);
    }
}

void AppendRefPoints(Scanner& in, LineSink& text) {
    constexpr std::size_t kShortestWord = 2;
    bool started = false;
    std::int32_t net = 0;
    std::string nameWord;   // kept: the next word read moves the scanner on
    while (const auto word = in.NextWord()) {
        if (word->size() < kShortestWord) continue;
        if (!started && word->front() != '@') continue;
        started = true;
        nameWord.assign(*word);
        std::string_view name = nameWord;
        const auto place = in.NextWord();
        if (!place) break;
        if (place->size() < kShortestWord) continue;

        if (name[0] == '@') name.remove_prefix(1);
        std::size_t letter = name.find('B');
        int side = kFirstSide;
        if (letter == std::string_view::npos) {
            letter = name.find('T');
            side = kSecondSide;
        }
        const std::size_t underscore = place->find('_');
        if (letter == std::string_view::npos || underscore == std::string_view::npos) continue;
        const std::int32_t a = ImportedPoints::LeadingInt(name.substr(0, letter));
        const std::int32_t b = ImportedPoints::LeadingInt(name.substr(letter + 1));
        const std::int32_t x = ImportedPoints::LeadingInt(place->substr(0, underscore));
        const std::int32_t y = ImportedPoints::LeadingInt(place->substr(underscore + 1));
        AppendWholeLine(text, Mils(x), Mils(y), a, b, ++net, side);
    }
}

}  // namespace TextAps

bool ReadAtgZuoData(TForm2* form, const AnsiString& first, const AnsiString& second, const AnsiString& textPath) {
    bool tr2000 = false;
    return TextAps::ReadTextSideFilesIntoText(
        form, first, second, textPath,
        [&](const AnsiString&, TextAps::Scanner& in, int side, TextAps::LineSink& text) {
            if (!TextAps::AppendZuoPoints(in, side, tr2000, text)) ShowMessage("File Format Error...");
        });
}

bool ReadAtgRefData(TForm2* form, const AnsiString& first, const AnsiString& textPath) {
    return TextAps::ReadTextFileIntoText(form, first, textPath, TextAps::AppendRefPoints);
}
