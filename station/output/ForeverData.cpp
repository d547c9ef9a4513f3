// FOREVER: the route by the chosen file's name, and the names and values
// both routes take from the user's choices.
#include "station/output/ForeverData.h"

#include "platform/system/text/CodePage.h"
#include "platform/system/files/SysFiles.h"
#include "station/document/Form2.h"
#include "station/output/DedicatedWriters.h"

#include <limits>

namespace ForeverData {
namespace {

constexpr char kUgoMark[] = ".UGO";
constexpr std::size_t kLongestUgoBase = 8;
constexpr int kPinCodes = 8;

}  // namespace

bool TakesUgoRoute(const AnsiString& chosenPath) {
    // Only the file name is searched, so a folder such as "X.UGO" has no effect. Dropping the
    // first character keeps a bare ".UGO" off this route, while "A.UGO.TXT" takes it.
    const AnsiString name = ExtractFileName(chosenPath);
    return name.Length() > 1 && name.SubString(2, name.Length()).Pos(kUgoMark) > 0;
}

AnsiString UgoFileName(const AnsiString& chosenName) {
    const int dot = chosenName.LastDelimiter(".");
    const AnsiString base = dot > 0 ? chosenName.SubString(1, dot - 1) : chosenName;
    // A short base returns the name untouched, own extension included: "A.UGO.TXT" stays as it is,
    // "LONGBOARD.UGO" becomes "LONGBOAR.UGO".
    if (static_cast<std::size_t>(base.Length()) <= kLongestUgoBase) return chosenName;
    return AnsiString(Platform::CutAtCharacter(base.str(), kLongestUgoBase)) + kUgoMark;
}

char PinCodeLetter(int pinCodeIndex) {
    // The dialog offers "A code" to "H code"; an index from elsewhere is kept in that range.
    if (pinCodeIndex < 0 || pinCodeIndex >= kPinCodes) pinCodeIndex = 0;
    return static_cast<char>('A' + pinCodeIndex);
}

AnsiString ExpandValueSuffix(const AnsiString& text) {
    AnsiString value = text;
    if (const int at = value.Pos("V"); at > 0) value.Delete(at, 1);
    for (const auto& [suffix, zeros] : {std::pair{"K", "000"}, std::pair{"M", "000000"}})
        if (const int at = value.Pos(suffix); at > 0) {
            // The zeros go in where the suffix stood: "500K" loses its fourth character and gets
            // "000" at position 4.
            value.Delete(at, 1);
            value.Insert(zeros, at);
        }
    return value;
}

int LeadingNumber(const AnsiString& text) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    long long number = 0;
    for (const char c : text.str()) {
        if (c < '0' || c > '9') break;
        // Capping after each digit keeps the product far inside 64 bits, however many digits
        // follow.
        number = std::min<long long>(number * 10 + (c - '0'), kLargest);
    }
    return static_cast<int>(number);
}

}  // namespace ForeverData

void WriteForeverData(TForm2* board, int count, int formatIndex) {
    if (!board) return;
    // This may change the board's own header, and must come before the routes: the FAT route picks
    // folder and extension from the block count.
    ForeverFile::CheckBlockCount(board->ApsHeader, board->ApsCount, board->ApsPoints);
    // A copy is needed, because the FAT route overwrites TestOutputFile and afterwards still reads
    // the chosen path's folder.
    const AnsiString chosen = board->TestOutputFile;
    if (ForeverData::TakesUgoRoute(chosen))
        ForeverData::WriteUgoRoute(board, count, chosen);
    else
        ForeverData::WriteFatRoute(board, chosen, formatIndex);
}
