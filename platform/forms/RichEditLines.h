#pragma once
// Where the lines of a rich edit's document start. A line ends at the end of
// a block or at a line separator (U+2028) inside one: a loaded text keeps
// many lines in a block, since the document's cost grows with its blocks
// (a million blocks take seconds and hundreds of megabytes to build).
#include <QString>

#include <vector>

class QTextDocument;

namespace Platform::Forms {

class LineIndex {
public:
    bool Valid() const { return valid_; }
    void Invalidate();
    // Every line of the document, found by walking its blocks.
    void Rebuild(const QTextDocument& document);
    // The starts a loader found.
    void Assign(std::vector<int> starts);
    // The characters [position, position + removed) were replaced by
    // `inserted`; nothing happens while the index is not valid.
    void Replaced(int position, int removed, const QString& inserted);

    // The document position of each line's first character. The last line
    // is the one after the last line end: empty when the text ends with one.
    const std::vector<int>& Starts() const { return starts_; }
    // The line that holds the document position (a line end belongs to the
    // line it ends).
    int LineOf(int position) const;

private:
    std::vector<int> starts_;
    bool valid_ = false;
};

}  // namespace Platform::Forms
