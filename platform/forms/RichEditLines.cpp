/*
 * Keeps a sorted vector of the positions where lines start, so that a position finds its line by
 * binary search. A walk over the document or a ready vector fills it, and later replacements patch
 * it in place. Once invalidated, it ignores patches until filled again; LineOf does not check
 * this.
 */
#include "platform/forms/RichEditLines.h"

#include "platform/forms/PlainTextWidget.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <iterator>
#include <utility>

namespace Platform::Forms {

void LineIndex::Invalidate() {
    valid_ = false;
    starts_.clear();
}

void LineIndex::Rebuild(const QTextDocument& document) {
    starts_.clear();
    starts_.reserve(static_cast<std::size_t>(document.blockCount()));
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int at = block.position();
        starts_.push_back(at);
        const QString text = block.text();
        for (qsizetype i = text.indexOf(QChar::LineSeparator); i >= 0; i = text.indexOf(QChar::LineSeparator, i + 1))
            starts_.push_back(at + static_cast<int>(i) + 1);
    }
    valid_ = true;
}

void LineIndex::Assign(std::vector<int> starts) {
    starts_ = std::move(starts);
    valid_ = true;
}

void LineIndex::Replaced(int position, int removed, const QString& inserted) {
    if (!valid_) return;
    // A line starts after each line end: those removed go, those inserted
    // come, and the lines after move by the change of length.
    std::vector<int> added;
    for (qsizetype i = 0; i < inserted.size(); ++i)
        if (EndsLine(inserted[i])) added.push_back(position + static_cast<int>(i) + 1);
    // A start equal to position stays, since its line end lies before the change; one equal to
    // position + removed goes. With starts {0, 4, 8}, replacing 3 characters at 2 by "ab" drops 4
    // and moves 8 to 7.
    const auto first = std::upper_bound(starts_.begin(), starts_.end(), position);
    const auto last = std::upper_bound(first, starts_.end(), position + removed);
    const auto kept = starts_.erase(first, last);
    const int shift = static_cast<int>(inserted.size()) - removed;
    for (auto it = kept; it != starts_.end(); ++it) *it += shift;
    // Inserted after the shift, because these starts already count in the new text.
    starts_.insert(kept, added.begin(), added.end());
}

int LineIndex::LineOf(int position) const {
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), position);
    return std::max(0, static_cast<int>(std::distance(starts_.begin(), after)) - 1);
}

}  // namespace Platform::Forms
