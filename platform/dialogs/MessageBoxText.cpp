#include "platform/dialogs/MessageBoxText.h"

#include <QFontMetrics>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace Platform::Dialogs {
namespace {

constexpr char16_t kZeroWidthSpace = u'\u200B';
constexpr char16_t kEllipsis = u'\u2026';
// A paragraph too long for the screen keeps its start and its end, about
// this many lines of them together: a path keeps its drive and folder and
// the name it ends in.
constexpr int kCutParagraphLines = 4;
// No character is narrower than this: a text of more characters than the
// room holds so is cut without being laid out whole.
constexpr int kNarrowestCharacter = 2;

// A word wider than `widest` (a query of 300 digits) may break anywhere, so
// that it stays within the box; shorter words wrap whole. The breaks are
// zero-width spaces: nothing of them shows.
QString BreakableText(const QString& text, const QFontMetrics& metrics, int widest) {
    QString shown;
    shown.reserve(text.size());
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype end = at;
        while (end < text.size() && !text[end].isSpace()) ++end;
        const QString word = text.mid(at, end - at);
        if (metrics.horizontalAdvance(word) <= widest) {
            shown += word;
        } else {
            QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, word);
            qsizetype from = 0;
            while (characters.toNextBoundary() != -1) {
                if (from > 0) shown += QChar(kZeroWidthSpace);
                shown += word.mid(from, characters.position() - from);
                from = characters.position();
            }
        }
        while (end < text.size() && text[end].isSpace()) shown += text[end++];
        at = end;
    }
    return shown;
}

int HeightOf(const QString& shown, const QFontMetrics& metrics, int lineWidth) {
    if (shown.isEmpty()) return metrics.lineSpacing();
    const QRect room(0, 0, lineWidth, std::numeric_limits<int>::max() / 2);
    return metrics.boundingRect(room, Qt::TextWordWrap, shown).height();
}

struct Paragraph {
    QString shown;
    int height = 0;
};

}  // namespace

BoxText FitBoxText(const QString& text, const QFontMetrics& metrics, const BoxRoom& room) {
    const qsizetype roomLines = room.tallest / std::max(1, metrics.lineSpacing()) + 1;
    if (text.size() <= roomLines * (room.lineWidth / kNarrowestCharacter + 1)) {
        const QString whole = BreakableText(text, metrics, room.widest);
        if (HeightOf(whole, metrics, room.lineWidth) <= room.tallest) return {whole, false};
    }

    // Each paragraph shortened to a few lines, its middle left out; then the
    // first and the last paragraphs taken in turn while they fit, with one
    // line of an ellipsis for those left out between them. Only the
    // paragraphs shown are laid out.
    const QStringList lines = text.split(u'\n');
    const int longest = room.lineWidth * kCutParagraphLines;
    bool shortened = false;
    // A paragraph of more characters than could ever fit keeps only its two
    // ends before it is measured, so that it is not laid out whole.
    const qsizetype mostCharacters = longest / kNarrowestCharacter + 1;
    auto fitted = [&](const QString& line) {
        const bool tooLong = line.size() > 2 * mostCharacters || metrics.horizontalAdvance(line) > longest;
        shortened = shortened || tooLong;
        QString kept = line;
        if (line.size() > 2 * mostCharacters) kept = line.left(mostCharacters) + kEllipsis + line.right(mostCharacters);
        if (tooLong) kept = metrics.elidedText(kept, Qt::ElideMiddle, longest);
        const QString shown = BreakableText(kept, metrics, room.widest);
        return Paragraph{shown, HeightOf(shown, metrics, room.lineWidth)};
    };
    std::vector<Paragraph> first, last;
    qsizetype head = 0, tail = lines.size();
    int used = metrics.lineSpacing();
    for (bool fromHead = true; head < tail; fromHead = !fromHead) {
        Paragraph next = fitted(lines[fromHead ? head : tail - 1]);
        // The first paragraph shows whatever its height.
        if (!first.empty() && used + next.height > room.tallest) break;
        used += next.height;
        if (fromHead) {
            first.push_back(std::move(next));
            ++head;
        } else {
            last.push_back(std::move(next));
            --tail;
        }
    }
    QStringList shown;
    for (const Paragraph& paragraph : first) shown << paragraph.shown;
    if (head < tail) shown << QString(kEllipsis);
    for (auto it = last.rbegin(); it != last.rend(); ++it) shown << it->shown;
    return {shown.join(u'\n'), shortened || head < tail};
}

}  // namespace Platform::Dialogs
