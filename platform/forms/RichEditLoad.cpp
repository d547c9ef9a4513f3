#include "platform/forms/RichEditLoad.h"

#include "platform/forms/WidgetHost.h"
#include "platform/system/text/CodePage.h"

#include <QTextCursor>
#include <QTextFormat>

#include <algorithm>
#include <string_view>

namespace Platform::Forms {

namespace {

// How far ahead a line is looked at in one step.
constexpr std::size_t kLineReadAhead = 64 * 1024;
// A block of the document holds at most this many lines, and takes no more
// once it holds this many bytes: a block is laid out whole when any of its
// lines is drawn, and the document's cost grows with its blocks.
constexpr int kLinesPerBlock = 64;
constexpr std::size_t kBlockBytes = 8 * 1024;

// Where the first line end (CR or LF) lies, or the length when none does.
std::size_t FirstLineEnd(std::string_view bytes) {
    std::size_t at = 0;
    while (at < bytes.size() && bytes[at] != '\n' && bytes[at] != '\r') ++at;
    return at;
}

}  // namespace

bool LineReader::Next(std::string& line, std::size_t longest, bool& longer, bool& ended) {
    line.clear();
    longer = false;
    ended = false;
    if (in_.AtEnd()) return false;
    std::size_t length = 0;
    for (;;) {
        const std::string_view ahead = in_.Ahead(kLineReadAhead);
        if (ahead.empty()) break;
        const std::size_t piece = FirstLineEnd(ahead);
        if (line.size() < longest) line.append(ahead.substr(0, std::min(piece, longest - line.size())));
        length += piece;
        in_.Skip(piece);
        if (piece == ahead.size()) continue;
        const bool carriageReturn = ahead[piece] == '\r';
        in_.Skip(1);
        if (carriageReturn && in_.Ahead(1).substr(0, 1) == "\n") in_.Skip(1);
        ended = true;
        break;
    }
    longer = length > longest;
    return true;
}

bool HasLineLongerThan(Platform::TextWindow& in, std::size_t longest) {
    // Told as soon as the line passes the bound: a file of one line of
    // gigabytes is not read to its end to be refused.
    std::size_t length = 0;
    for (;;) {
        const std::string_view ahead = in.Ahead(kLineReadAhead);
        if (ahead.empty()) return false;
        const std::size_t piece = FirstLineEnd(ahead);
        if (piece > longest - length) return true;
        in.Skip(piece);
        if (piece == ahead.size()) {
            length += piece;
            continue;
        }
        // A CR LF is two line ends around an empty line: no length either way.
        in.Skip(1);
        length = 0;
    }
}

std::vector<int> InsertLines(QTextCursor& cursor, Platform::TextWindow& in, std::size_t longest, bool endLastLine) {
    std::vector<int> starts{cursor.position()};
    std::string line;
    std::string block;   // the lines of one block, each followed by LF
    int blockLines = 0;
    const auto insertBlock = [&] {
        if (blockLines == 0) return;
        QString text = ToQt(AnsiString(std::move(block)));
        const int at = cursor.position();
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] != QLatin1Char('\n')) continue;
            starts.push_back(at + static_cast<int>(i) + 1);
            // The block's last line end ends the block; the others stay in it.
            if (i + 1 < text.size()) text[i] = QChar::LineSeparator;
        }
        cursor.insertText(text, QTextCharFormat());
        block.clear();
        blockLines = 0;
    };
    LineReader reader(in);
    bool longer = false;
    bool ended = false;
    while (reader.Next(line, longest, longer, ended)) {
        if (longer) line.resize(Platform::CutAtCharacter(line, longest).size());
        block += line;
        if (ended || endLastLine) block += '\n';
        if (++blockLines == kLinesPerBlock || block.size() >= kBlockBytes) insertBlock();
    }
    insertBlock();
    return starts;
}

}  // namespace Platform::Forms
