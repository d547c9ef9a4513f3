#include "station/document/Form2.h"

#include "platform/system/text/Blanks.h"
#include "platform/system/files/TextFiles.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// The file is read in pieces of at most this many characters; a longer line
// counts as several lines.
constexpr std::size_t kPieceLength = 119;
// A parts ID of more characters (its line end counted) ends the table.
constexpr std::size_t kLongestPartsId = 30;

// Leading blanks skipped; reading stops at the first character that is not a
// digit; text that begins with none reads as 0.
int LeadingNumber(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    long long value = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        value = value * 10 + (s[i] - '0');
        if (value > 2147483648LL) value = 2147483648LL;
    }
    if (negative) value = -value;
    if (value > 2147483647LL) value = 2147483647LL;
    return static_cast<int>(value);
}

// The lines as a text-mode read gives them: each keeps its line end ("\n"),
// CR LF read as "\n", and a line longer than a piece is split.
std::vector<std::string> ReadPieces(const std::string& bytes) {
    std::vector<std::string> pieces;
    std::string current;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        char c = bytes[i];
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        current += c;
        if (c == '\n' || current.size() == kPieceLength) {
            pieces.push_back(current);
            current.clear();
        }
    }
    if (!current.empty()) pieces.push_back(current);
    return pieces;
}

}  // namespace

void TForm2::LoadFrameNames() {
    AnsiString path = BoardFolder;
    if (path.IsEmpty() || path[path.Length()] != '\\') path += "\\";
    path += BoardRecords::FrameNameFileName;

    FreeFrameNames();
    std::string bytes;
    if (!Platform::ReadWholeFile(path, bytes)) return;
    const std::vector<std::string> lines = ReadPieces(bytes);
    if (lines.size() <= 2) return;
    if (Platform::TrimBlanksAndControls(lines[0]) != "PinsFrameData") return;
    if (Platform::TrimBlanksAndControls(lines[1]) != "Side,Net,PartsID") return;

    FrameNames = new FRAME_NAME_DATA[lines.size()]();
    int stored = 0;
    for (std::size_t i = 2; i < lines.size() && static_cast<std::size_t>(stored) < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::size_t firstComma = line.find(',');
        if (firstComma == std::string::npos) break;
        const int side = LeadingNumber(line);
        const std::string afterSide = line.substr(firstComma + 1);
        const std::size_t secondComma = afterSide.find(',');
        if (secondComma == std::string::npos) break;
        const int net = LeadingNumber(afterSide);
        const std::string partsId = afterSide.substr(secondComma + 1);
        if (partsId.empty() || partsId.size() > kLongestPartsId) break;
        FRAME_NAME_DATA& entry = FrameNames[stored++];
        entry.Side = side;
        entry.Net = net;
        std::memcpy(entry.PartsId, partsId.data(), partsId.size());
    }
    FrameNameCount = stored;
}

int TForm2::FindFrameNetSide(int net, int* side) const {
    if (FrameNames) {
        for (int i = 0; i < FrameNameCount; ++i) {
            if (FrameNames[i].Net == net) {
                if (side) *side = FrameNames[i].Side;
                return 1;
            }
        }
    }
    if (side) *side = Side;
    return 0;
}
