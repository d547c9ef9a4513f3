#include "platform/dialogs/MessageBoxText.h"

#include <QFont>
#include <QFontMetrics>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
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

// The box's label lays its text out as a plain-text document: a carriage
// return, alone or before a line feed, breaks the line, and a tab reaches
// the document's next tab stop. Measured the same way.
int HeightOf(const QString& shown, const QFont& font, int lineWidth) {
    if (shown.isEmpty()) return QFontMetrics(font).lineSpacing();
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(font);
    document.setPlainText(shown);
    document.setTextWidth(lineWidth);
    return static_cast<int>(std::ceil(document.size().height()));
}

// The paragraphs as the label breaks them (at a line feed, a carriage
// return or the two together), taken from either end; only those taken are
// read, so a text of millions of short lines costs no more than the lines
// shown.
class ParagraphEnds {
public:
    explicit ParagraphEnds(const QString& text) : text_(&text), tail_(text.size()) {}
    // Paragraphs are left between the ends taken.
    bool Left() const { return head_ <= tail_; }

    QStringView TakeHead() {
        qsizetype end = head_;
        while (end < tail_ && !IsBreak(At(end))) ++end;
        const QStringView paragraph = QStringView(*text_).sliced(head_, end - head_);
        // The last one left spans what was left.
        head_ = end == tail_ ? tail_ + 1 : end + BreakLength(end);
        return paragraph;
    }
    QStringView TakeTail() {
        qsizetype start = tail_;
        while (start > head_ && !IsBreak(At(start - 1))) --start;
        const QStringView paragraph = QStringView(*text_).sliced(start, tail_ - start);
        if (start == head_) {
            tail_ = head_ - 1;
        } else {
            tail_ = start - 1;
            if (tail_ > head_ && At(tail_) == u'\n' && At(tail_ - 1) == u'\r') --tail_;
        }
        return paragraph;
    }

private:
    static bool IsBreak(QChar c) { return c == u'\n' || c == u'\r'; }
    QChar At(qsizetype at) const { return (*text_)[at]; }
    qsizetype BreakLength(qsizetype at) const {
        return At(at) == u'\r' && at + 1 < text_->size() && At(at + 1) == u'\n' ? 2 : 1;
    }

    const QString* text_;
    // The start of the first paragraph left and the end of the last one;
    // none is left once the start passes the end.
    qsizetype head_ = 0;
    qsizetype tail_;
};

struct Paragraph {
    QString shown;
    int height = 0;
};

}  // namespace

BoxText FitBoxText(const QString& text, const QFont& font, const BoxRoom& room) {
    const QFontMetrics metrics(font);
    const qsizetype roomLines = room.tallest / std::max(1, metrics.lineSpacing()) + 1;
    if (text.size() <= roomLines * (room.lineWidth / kNarrowestCharacter + 1)) {
        const QString whole = BreakableText(text, metrics, room.widest);
        if (HeightOf(whole, font, room.lineWidth) <= room.tallest) return {whole, false};
    }

    // Each paragraph shortened to a few lines, its middle left out; then the
    // first and the last paragraphs taken in turn while they fit, with one
    // line of an ellipsis for those left out between them. Only the
    // paragraphs shown are laid out.
    const int longest = room.lineWidth * kCutParagraphLines;
    const int mostHeight = metrics.lineSpacing() * kCutParagraphLines;
    bool shortened = false;
    // A paragraph of more characters than could ever fit keeps only its two
    // ends before it is measured, so that it is not laid out whole.
    const qsizetype mostCharacters = longest / kNarrowestCharacter + 1;
    auto fitted = [&](QStringView line) {
        const bool endsOnly = line.size() > 2 * mostCharacters;
        shortened = shortened || endsOnly;
        QString kept = endsOnly ? line.left(mostCharacters).toString() + kEllipsis + line.right(mostCharacters).toString()
                                : line.toString();
        QString shown = BreakableText(kept, metrics, room.widest);
        int height = HeightOf(shown, font, room.lineWidth);
        // The elision measures a tab as a blank: the width it is given
        // shrinks with the height the layout then shows.
        for (int width = longest; height > mostHeight && width > 0;
             width = std::min(width - 1, static_cast<int>(static_cast<long long>(width) * mostHeight / height))) {
            shortened = true;
            kept = metrics.elidedText(kept, Qt::ElideMiddle, width);
            shown = BreakableText(kept, metrics, room.widest);
            height = HeightOf(shown, font, room.lineWidth);
        }
        return Paragraph{shown, height};
    };
    std::vector<Paragraph> first, last;
    ParagraphEnds paragraphs(text);
    int used = metrics.lineSpacing();
    for (bool fromHead = true; paragraphs.Left(); fromHead = !fromHead) {
        const ParagraphEnds before = paragraphs;
        Paragraph next = fitted(fromHead ? paragraphs.TakeHead() : paragraphs.TakeTail());
        // The first paragraph shows whatever its height.
        if (!first.empty() && used + next.height > room.tallest) {
            paragraphs = before;
            break;
        }
        used += next.height;
        (fromHead ? first : last).push_back(std::move(next));
    }
    QStringList shown;
    for (const Paragraph& paragraph : first) shown << paragraph.shown;
    if (paragraphs.Left()) shown << QString(kEllipsis);
    for (auto it = last.rbegin(); it != last.rend(); ++it) shown << it->shown;
    return {shown.join(u'\n'), shortened || paragraphs.Left()};
}

}  // namespace Platform::Dialogs
