#include "platform/forms/RichEdit.h"

#include "platform/forms/PlainTextWidget.h"
#include "platform/forms/RichEditLines.h"
#include "platform/forms/RichEditLoad.h"
#include "platform/forms/WidgetHost.h"
#include "platform/system/files/AtomicFile.h"
#include "platform/system/types/SysErrors.h"
#include "platform/system/files/TextWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>
#include <fmt/format.h>

using Platform::Forms::EditOf;
using Platform::Forms::FromQt;
using Platform::Forms::LineIndex;
using Platform::Forms::ToQt;

namespace {

QTextDocument* DocumentOf(const TControl& c) { return EditOf(c)->document(); }

// The plain-text editor of a rich edit. A change of its width lays every
// block out anew and counts one line for each until it is drawn; the
// callback then tells the scroll bar the lines each block holds again.
class PaneEdit : public QPlainTextEdit {
public:
    std::function<void()> widthChanged;

protected:
    void resizeEvent(QResizeEvent* event) override {
        QPlainTextEdit::resizeEvent(event);
        if (event->oldSize().width() != event->size().width() && widthChanged) widthChanged();
    }
};

class RichHost : public Platform::Forms::WidgetHost {
public:
    explicit RichHost(PaneEdit* edit) : WidgetHost(edit), edit_(edit) {
        watch_ = QObject::connect(edit->document(), &QTextDocument::contentsChange, edit, [this] {
            if (formatOnly_) return;
            if (knownEdit_) DropTextCopies();
            else TextChanged();
        });
        edit->widthChanged = [this] { EstimateLineCounts(); };
    }
    // The widget may outlive its host by a little.
    ~RichHost() override {
        QObject::disconnect(watch_);
        edit_->widthChanged = nullptr;
    }
    QWidget* Client() const override { return edit_->viewport(); }

    // The document's plain text, kept between searches until the text changes.
    const QString& PlainText() {
        if (!textValid_) {
            text_ = Platform::Forms::PlainTextOf(*edit_->document());
            textValid_ = true;
        }
        return text_;
    }

    // Where each line starts, kept like the text.
    const LineIndex& Lines() {
        if (!lines_.Valid()) lines_.Rebuild(*edit_->document());
        return lines_;
    }
    void AssignLines(std::vector<int> starts) { lines_.Assign(std::move(starts)); }

    // A position of the system counts each line end as two characters: it
    // is the document's position plus the lines before it.
    int PositionOf(int documentPosition) { return documentPosition + Lines().LineOf(documentPosition); }
    // A position inside a line end lands at the end of its line.
    int DocumentPositionOf(int position) {
        const std::vector<int>& starts = Lines().Starts();
        if (position <= 0) return 0;
        int low = 0;
        int high = static_cast<int>(starts.size()) - 1;
        while (low < high) {
            const int mid = (low + high + 1) / 2;
            if (starts[static_cast<std::size_t>(mid)] + mid <= position) low = mid;
            else high = mid - 1;
        }
        const int start = starts[static_cast<std::size_t>(low)];
        return start + std::min(position - (start + low), LineEnd(low) - start);
    }
    // The document position of the line's end (its line end, or the end of
    // the text after the last line).
    int LineEnd(int line) {
        const std::vector<int>& starts = Lines().Starts();
        const std::size_t next = static_cast<std::size_t>(line) + 1;
        return next < starts.size() ? starts[next] - 1 : edit_->document()->characterCount() - 1;
    }
    // The lines, the empty one after a last line end not counted.
    int LineCount() { return static_cast<int>(Lines().Starts().size()) - (LastLineEnded() ? 1 : 0); }
    // Whether the text ends with a line end: the last line starts at the end.
    bool LastLineEnded() { return Lines().Starts().back() == edit_->document()->characterCount() - 1; }
    // The text of a line. The text of its block is kept, so that reading
    // the lines in turn copies each block once.
    QString LineText(int line) {
        const int start = Lines().Starts()[static_cast<std::size_t>(line)];
        const int end = LineEnd(line);
        if (!blockTextValid_ || start < blockStart_ || end > blockStart_ + blockText_.size()) {
            const QTextBlock block = edit_->document()->findBlock(start);
            blockStart_ = block.position();
            blockText_ = block.text();
            blockTextValid_ = true;
        }
        return blockText_.mid(start - blockStart_, end - start);
    }

    // The caret and selection. While redrawing is held back the editor does
    // not follow them (it would scroll and lay out at each move); it takes
    // them when redrawing resumes.
    QTextCursor Cursor() const { return heldCursor_ ? *heldCursor_ : edit_->textCursor(); }
    void SetCursor(const QTextCursor& cursor) {
        if (updateDepth > 0) heldCursor_ = cursor;
        else edit_->setTextCursor(cursor);
    }
    void ReleaseCursor() {
        if (!heldCursor_) return;
        const QTextCursor cursor = *heldCursor_;
        heldCursor_.reset();
        edit_->setTextCursor(cursor);
    }

    // Merges the format into the selection (or the format of what is typed
    // next); the cached text stays, since no character changes.
    void MergeFormat(const QTextCharFormat& format) {
        QTextCursor selection = Cursor();
        if (!selection.hasSelection()) {
            ReleaseCursor();
            edit_->mergeCurrentCharFormat(format);
            return;
        }
        formatOnly_ = true;
        selection.mergeCharFormat(format);
        formatOnly_ = false;
    }
    // The selection's runs dropped: its characters take the box's font.
    void ClearFormat() {
        QTextCursor selection = Cursor();
        formatOnly_ = true;
        if (selection.hasSelection()) selection.setCharFormat(QTextCharFormat());
        ReleaseCursor();
        edit_->setCurrentCharFormat(QTextCharFormat());
        formatOnly_ = false;
    }

    // The searches' copies and the lines are out of date.
    void TextChanged() {
        DropTextCopies();
        lines_.Invalidate();
    }
    // A change of the program that replaced the characters [position,
    // position + removed) by `inserted`: the lines follow it.
    template <class F>
    void KnownEdit(int position, int removed, const QString& inserted, F&& edit) {
        knownEdit_ = true;
        try {
            edit();
        } catch (...) {
            knownEdit_ = false;
            TextChanged();
            throw;
        }
        knownEdit_ = false;
        DropTextCopies();
        lines_.Replaced(position, removed, inserted);
    }

    // A block not yet laid out counts as one line, so that the scroll bar of
    // a loaded text would cover a line per block: each is told its lines.
    void EstimateLineCounts() {
        QTextDocument* doc = edit_->document();
        const std::vector<int>& starts = Lines().Starts();
        auto line = starts.begin();
        bool told = false;
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
            const int end = block.position() + block.length();
            int lines = 0;
            for (; line != starts.end() && *line < end; ++line) ++lines;
            if (lines > 1 && block.lineCount() <= 1) {
                block.setLineCount(lines);
                told = true;
            }
        }
        if (!told) return;
        QAbstractTextDocumentLayout* layout = doc->documentLayout();
        emit layout->documentSizeChanged(layout->documentSize());
    }

    // While redrawing is held back the changes form one edit of the
    // document: the caret's place on the screen and the layout wait for its
    // end. True when one was open.
    void BeginEditBlock() {
        editBlock_ = QTextCursor(edit_->document());
        editBlock_.beginEditBlock();
    }
    bool EndEditBlock() {
        if (editBlock_.isNull()) return false;
        editBlock_.endEditBlock();
        editBlock_ = QTextCursor();
        return true;
    }

    int updateDepth = 0;

private:
    void DropTextCopies() {
        textValid_ = false;
        text_ = QString();
        blockTextValid_ = false;
    }

    PaneEdit* edit_;
    QMetaObject::Connection watch_;
    std::optional<QTextCursor> heldCursor_;
    QTextCursor editBlock_;
    QString text_;
    bool textValid_ = false;
    LineIndex lines_;
    QString blockText_;
    int blockStart_ = 0;
    bool blockTextValid_ = false;
    bool formatOnly_ = false;
    bool knownEdit_ = false;
};

RichHost& RichHostOf(const TControl& c) { return static_cast<RichHost&>(HostOf(c)); }

// The run's height as the system gave it (sign included); the pixel size
// the run is drawn in follows from it.
constexpr int kHeightProperty = QTextFormat::UserProperty + 1;

// Line ends of any kind become the document's own.
QString AsShown(const AnsiString& text) {
    QString s = ToQt(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

TColor ColorOfFormat(const QTextCharFormat& format, TColor fallback) {
    if (!format.hasProperty(QTextFormat::ForegroundBrush)) return fallback;
    const QColor c = format.foreground().color();
    return RGB(c.red(), c.green(), c.blue());
}

bool IsWordCharacter(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

bool StandsAsWord(const QString& text, qsizetype at, qsizetype length) {
    const bool openBefore = at == 0 || !IsWordCharacter(text[at - 1]);
    const bool openAfter = at + length >= text.size() || !IsWordCharacter(text[at + length]);
    return openBefore && openAfter;
}

void CheckIndex(int index, int count) {
    if (index < 0 || index >= count) throw EStringListError(fmt::format("List index out of bounds ({})", index));
}

}  // namespace

// Character attributes ----------------------------------------------------

namespace {

// The format of the first selected character, or of what is typed next.
QTextCharFormat SelectionFormat(const TRichEdit& control) {
    QPlainTextEdit* edit = EditOf(control);
    const QTextCursor selection = RichHostOf(control).Cursor();
    if (!selection.hasSelection()) return edit->currentCharFormat();
    QTextCursor first(edit->document());
    first.setPosition(selection.selectionStart() + 1);   // the format of the character before it
    return first.charFormat();
}

}  // namespace

TColor TTextAttributes::GetColor() const {
    if (kind_ == Kind::Default) return edit_->Font->Color;
    return ColorOfFormat(SelectionFormat(*edit_), edit_->Font->Color);
}

void TTextAttributes::SetColor(const TColor& value) {
    if (kind_ == Kind::Default) {
        edit_->Font->Color = value;   // shown at the next paint
        return;
    }
    QTextCharFormat format;
    format.setForeground(Platform::Forms::ToQColor(value));
    edit_->ProgramChange([&] { RichHostOf(*edit_).MergeFormat(format); }, false);
}

int TTextAttributes::GetHeight() const {
    if (kind_ == Kind::Default) return edit_->Font->Height;
    const QTextCharFormat format = SelectionFormat(*edit_);
    return format.hasProperty(kHeightProperty) ? format.intProperty(kHeightProperty) : edit_->Font->Height.get();
}

void TTextAttributes::SetHeight(const int& value) {
    if (kind_ == Kind::Default) {
        edit_->Font->Height = value;
        return;
    }
    TFont measure;
    measure.Height = value;
    QTextCharFormat format;
    format.setProperty(kHeightProperty, value);
    format.setProperty(QTextFormat::FontPixelSize, measure.PixelSize());
    edit_->ProgramChange([&] { RichHostOf(*edit_).MergeFormat(format); }, false);
}

void TTextAttributes::Assign(const TTextAttributes* source) {
    if (!source || source == this) return;
    if (kind_ == Kind::Default || source->kind_ == Kind::Selection) {
        const TColor color = source->GetColor();
        const int height = source->GetHeight();
        SetColor(color);
        SetHeight(height);
        return;
    }
    edit_->ProgramChange([&] { RichHostOf(*edit_).ClearFormat(); }, false);
}

// Lines -------------------------------------------------------------------

int TRichEditStrings::GetCount() const { return RichHostOf(*edit_).LineCount(); }

AnsiString TRichEditStrings::Get(int index) const {
    CheckIndex(index, GetCount());
    return FromQt(RichHostOf(*edit_).LineText(index));
}

void TRichEditStrings::Put(int index, const AnsiString& s) {
    CheckIndex(index, GetCount());
    RichHost& host = RichHostOf(*edit_);
    const int start = host.Lines().Starts()[static_cast<std::size_t>(index)];
    const int end = host.LineEnd(index);
    QTextCursor cursor(DocumentOf(*edit_));
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    const QString text = AsShown(s);
    edit_->ProgramChange([&] { host.KnownEdit(start, end - start, text, [&] { cursor.insertText(text); }); }, false);
}

int TRichEditStrings::Add(const AnsiString& s) {
    Insert(GetCount(), s);
    return GetCount() - 1;
}

void TRichEditStrings::Insert(int index, const AnsiString& s) {
    const int count = GetCount();
    if (index != count) CheckIndex(index, count);
    RichHost& host = RichHostOf(*edit_);
    QTextDocument* doc = DocumentOf(*edit_);
    QString text = AsShown(s) + QLatin1Char('\n');
    QTextCursor cursor(doc);
    if (index < count) {
        cursor.setPosition(host.Lines().Starts()[static_cast<std::size_t>(index)]);
    } else {
        cursor.movePosition(QTextCursor::End);
        // A last line typed without a line end gets one first.
        if (!host.LastLineEnded()) text.prepend(QLatin1Char('\n'));
    }
    const int at = cursor.position();
    edit_->ProgramChange(
        [&] { host.KnownEdit(at, 0, text, [&] { cursor.insertText(text, QTextCharFormat()); }); }, false);
    host.SetCursor(cursor);
}

void TRichEditStrings::Delete(int index) {
    CheckIndex(index, GetCount());
    RichHost& host = RichHostOf(*edit_);
    const std::vector<int>& starts = host.Lines().Starts();
    int from = starts[static_cast<std::size_t>(index)];
    int to = host.LineEnd(index);
    if (static_cast<std::size_t>(index) + 1 < starts.size()) {
        to = starts[static_cast<std::size_t>(index) + 1];
    } else {
        // The last line has no line end of its own: the one before it goes.
        from = std::max(0, from - 1);
    }
    QTextCursor cursor(DocumentOf(*edit_));
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    edit_->ProgramChange([&] { host.KnownEdit(from, to - from, QString(), [&] { cursor.removeSelectedText(); }); },
                         false);
}

void TRichEditStrings::Clear() { edit_->Clear(); }

void TRichEditStrings::Assign(const TStringList* source) { SetTextStr(source->Text.get()); }

void TRichEditStrings::Assign(const TRichEditStrings* source) {
    if (source != this) SetTextStr(source->GetTextStr());
}

void TRichEditStrings::AddStrings(const TStringList* source) {
    for (int i = 0; i < source->Count; ++i) Add((*source)[i]);
}

void TRichEditStrings::BeginUpdate() {
    RichHost& host = RichHostOf(*edit_);
    if (host.updateDepth++ > 0) return;
    EditOf(*edit_)->viewport()->setUpdatesEnabled(false);
    host.BeginEditBlock();
}

void TRichEditStrings::EndUpdate() {
    RichHost& host = RichHostOf(*edit_);
    if (host.updateDepth == 0 || --host.updateDepth > 0) return;
    edit_->ProgramChange([&] { host.EndEditBlock(); }, false);
    host.ReleaseCursor();
    QWidget* viewport = EditOf(*edit_)->viewport();
    viewport->setUpdatesEnabled(true);
    viewport->update();
}

AnsiString TRichEditStrings::GetTextStr() const {
    AnsiString text = edit_->GetText();
    if (!RichHostOf(*edit_).LastLineEnded()) text += "\r\n";
    return text;
}

void TRichEditStrings::SetTextStr(const AnsiString& text) { edit_->LoadPlainText(text, true); }

void TRichEditStrings::LoadFromFile(const AnsiString& fileName, LongLines longLines) {
    Platform::TextWindow in;
    if (!in.Open(fileName)) throw EFOpenError(fmt::format("Cannot open file {}. {}", fileName.str(), in.Error()));
    const auto readFailure = [&] {
        return EFOpenError(fmt::format("Cannot read file {}. {}", fileName.str(), in.Error()));
    };
    // The file is read through once before the box changes, so that a file
    // it refuses leaves the box as it was.
    if (longLines == LongLines::Refuse) {
        if (Platform::Forms::HasLineLongerThan(in, LongestLine)) {
            if (in.Failed()) throw readFailure();
            throw ELineTooLong(fmt::format("Cannot show file {}: a line of it is longer than {} bytes.",
                                           fileName.str(), LongestLine));
        }
        if (in.Failed()) throw readFailure();
        in.MoveTo(0);
    }
    edit_->LoadLines(in, LongestLine, true);
    if (in.Failed()) {
        // What was read is not the file.
        edit_->Clear();
        throw readFailure();
    }
}

void TRichEditStrings::SaveToFile(const AnsiString& fileName) const {
    std::string error;
    if (!Platform::WriteFileAtomically(fileName, GetTextStr().str(), &error))
        throw EFCreateError(fmt::format("Cannot create file {}. {}", fileName.str(), error));
}

// Rich edit ---------------------------------------------------------------

TRichEdit::TRichEdit(TComponent* owner)
    : TWinControl(owner, new RichHost(new PaneEdit)),
      lines_(std::make_unique<TRichEditStrings>(this)),
      selAttributes_(std::make_unique<TTextAttributes>(this, TTextAttributes::Kind::Selection)),
      defAttributes_(std::make_unique<TTextAttributes>(this, TTextAttributes::Kind::Default)) {
    QPlainTextEdit* edit = EditOf(*this);
    HostOf(*this).Watch(edit->viewport());
    HostOf(*this).Bridge()->pressReachesWidgetFirst = true;
    edit->setTabChangesFocus(true);
    // Formats of pasted text would bring colours from elsewhere.
    edit->document()->setUndoRedoEnabled(false);
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this] { DocumentChanged(); });
    SetColor(clWindow);
    SetWordWrap(true);
    SetScrollBars(ssNone);
    SetBounds(0, 0, 185, 89);
}

TRichEdit::~TRichEdit() { MarkDestroying(); }

template <class F>
void TRichEdit::ProgramChange(F&& change, bool textChanges) {
    ++programChanges_;
    try {
        change();
    } catch (...) {
        --programChanges_;
        RichHostOf(*this).TextChanged();
        throw;
    }
    if (textChanges) RichHostOf(*this).TextChanged();
    if (--programChanges_ == 0 && changedMeanwhile_) {
        changedMeanwhile_ = false;
        if (!Destroying() && OnChange) OnChange(this);
    }
}

void TRichEdit::DocumentChanged() {
    if (Destroying()) return;
    if (programChanges_ > 0) {
        changedMeanwhile_ = true;
        return;
    }
    Modified = true;
    if (OnChange) OnChange(this);
}

void TRichEdit::Clear() {
    RichHost& host = RichHostOf(*this);
    ProgramChange([&] {
        const bool held = host.EndEditBlock();
        EditOf(*this)->clear();
        if (held) host.BeginEditBlock();
    });
}

void TRichEdit::SelectAll() {
    QTextCursor all(DocumentOf(*this));
    all.select(QTextCursor::Document);
    RichHostOf(*this).SetCursor(all);
}

int TRichEdit::GetTextLen() const { return RichHostOf(*this).PositionOf(DocumentOf(*this)->characterCount() - 1); }

int TRichEdit::FindText(const AnsiString& search, int startPos, int length, TSearchTypes options) const {
    const QString needle = AsShown(search);
    if (needle.isEmpty() || length <= 0) return -1;
    RichHost& host = RichHostOf(*this);
    const QString& text = host.PlainText();
    const long long end = static_cast<long long>(std::max(0, startPos)) + length;
    const qsizetype from = host.DocumentPositionOf(std::max(0, startPos));
    const qsizetype to = host.DocumentPositionOf(static_cast<int>(std::min<long long>(end, GetTextLen())));
    const Qt::CaseSensitivity cs = options.Contains(stMatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (qsizetype at = text.indexOf(needle, from, cs); at >= 0 && at + needle.size() <= to;
         at = text.indexOf(needle, at + 1, cs)) {
        if (!options.Contains(stWholeWord) || StandsAsWord(text, at, needle.size()))
            return host.PositionOf(static_cast<int>(at));
    }
    return -1;
}

int TRichEdit::ReplaceText(const AnsiString& search, const AnsiString& replacement, int startPos,
                           TSearchTypes options) {
    const QString needle = AsShown(search);
    if (needle.isEmpty()) return 0;
    RichHost& host = RichHostOf(*this);
    QTextDocument* doc = DocumentOf(*this);
    const QString text = host.PlainText();   // shared, and unchanged by the edits below
    const QString with = AsShown(replacement);
    const qsizetype from = host.DocumentPositionOf(std::max(0, startPos));
    const Qt::CaseSensitivity cs = options.Contains(stMatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;

    // A whole word is judged against the text as the replacements before it
    // left it: the character before a match may be one of a replacement.
    std::vector<qsizetype> matches;
    qsizetype doneUpTo = from;
    std::optional<QChar> lastDone;
    if (from > 0) lastDone = text[from - 1];
    auto charBefore = [&](qsizetype at) -> std::optional<QChar> {
        return at > doneUpTo ? std::optional<QChar>(text[at - 1]) : lastDone;
    };
    for (qsizetype at = text.indexOf(needle, from, cs); at >= 0; at = text.indexOf(needle, at + 1, cs)) {
        if (options.Contains(stWholeWord)) {
            const std::optional<QChar> before = charBefore(at);
            const qsizetype after = at + needle.size();
            const bool openBefore = !before || !IsWordCharacter(*before);
            const bool openAfter = after >= text.size() || !IsWordCharacter(text[after]);
            if (!openBefore || !openAfter) continue;
        }
        matches.push_back(at);
        lastDone = with.isEmpty() ? charBefore(at) : std::optional<QChar>(with.back());
        doneUpTo = at + needle.size();
        at = doneUpTo - 1;
    }
    if (matches.empty()) return 0;

    // In text order, so that each replacement takes the format the loop of
    // single replacements would give it.
    const qsizetype shift = with.size() - needle.size();
    qsizetype lastAt = 0;
    ProgramChange([&] {
        QTextCursor cursor(doc);
        cursor.beginEditBlock();
        for (std::size_t i = 0; i < matches.size(); ++i) {
            lastAt = matches[i] + static_cast<qsizetype>(i) * shift;
            cursor.setPosition(static_cast<int>(lastAt));
            cursor.setPosition(static_cast<int>(lastAt + needle.size()), QTextCursor::KeepAnchor);
            cursor.insertText(with);
        }
        cursor.endEditBlock();
    });
    QTextCursor selection(doc);
    selection.setPosition(static_cast<int>(lastAt));
    selection.setPosition(static_cast<int>(lastAt + with.size()), QTextCursor::KeepAnchor);
    host.SetCursor(selection);
    return static_cast<int>(matches.size());
}

int TRichEdit::PositionLength(const AnsiString& text) {
    const QString shown = AsShown(text);
    return static_cast<int>(shown.size() + shown.count(QLatin1Char('\n')));
}

namespace {

// The text with each line end as CR LF, built in one pass.
AnsiString WithCrLf(const QString& text) {
    QString crLf;
    crLf.reserve(text.size() + text.count(QLatin1Char('\n')));
    for (const QChar c : text) {
        if (Platform::Forms::EndsLine(c)) crLf += QLatin1String("\r\n");
        else crLf += c;
    }
    return FromQt(crLf);
}

// The text is converted a piece of about this many characters at a time,
// so that a large text is not held twice more in its wide form.
constexpr qsizetype kTextPieceCharacters = 64 * 1024;

}  // namespace

int TRichEdit::LineOfPosition(int position) const {
    RichHost& host = RichHostOf(*this);
    return host.Lines().LineOf(host.DocumentPositionOf(position));
}

int TRichEdit::LineStart(int line) const {
    RichHost& host = RichHostOf(*this);
    const std::vector<int>& starts = host.Lines().Starts();
    if (line < 0) return 0;
    if (static_cast<std::size_t>(line) >= starts.size()) return GetTextLen();
    return host.PositionOf(starts[static_cast<std::size_t>(line)]);
}

AnsiString TRichEdit::GetText() const {
    std::string text;
    QString piece;
    for (QTextBlock block = DocumentOf(*this)->begin(); block.isValid(); block = block.next()) {
        piece += block.text();
        if (block.next().isValid()) piece += QLatin1Char('\n');
        if (piece.size() < kTextPieceCharacters) continue;
        text += WithCrLf(piece).str();
        piece.clear();
    }
    text += WithCrLf(piece).str();
    return AnsiString(std::move(text));
}

void TRichEdit::SetText(const AnsiString& value) { LoadPlainText(value, false); }

void TRichEdit::LoadPlainText(const AnsiString& text, bool endLastLine) {
    Platform::TextWindow in;
    in.View(text.str());
    LoadLines(in, std::numeric_limits<std::size_t>::max(), endLastLine);
}

void TRichEdit::LoadLines(Platform::TextWindow& in, std::size_t longest, bool endLastLine) {
    QPlainTextEdit* edit = EditOf(*this);
    RichHost& host = RichHostOf(*this);
    std::vector<int> starts;
    ProgramChange([&] {
        const bool held = host.EndEditBlock();
        edit->clear();
        // The editor would give the new text the format at the caret.
        edit->setCurrentCharFormat(QTextCharFormat());
        QTextCursor cursor(edit->document());
        cursor.beginEditBlock();
        starts = Platform::Forms::InsertLines(cursor, in, longest, endLastLine);
        cursor.endEditBlock();
        if (held) host.BeginEditBlock();
    });
    host.AssignLines(std::move(starts));
    host.EstimateLineCounts();
    // The caret at the start, as after the class library's load.
    host.SetCursor(QTextCursor(edit->document()));
}

int TRichEdit::GetSelStart() const {
    RichHost& host = RichHostOf(*this);
    return host.PositionOf(host.Cursor().selectionStart());
}

void TRichEdit::SetSelStart(const int& value) {
    RichHost& host = RichHostOf(*this);
    QTextCursor cursor = host.Cursor();
    cursor.setPosition(host.DocumentPositionOf(value));
    host.SetCursor(cursor);
}

int TRichEdit::GetSelLength() const {
    RichHost& host = RichHostOf(*this);
    const QTextCursor cursor = host.Cursor();
    return host.PositionOf(cursor.selectionEnd()) - host.PositionOf(cursor.selectionStart());
}

void TRichEdit::SetSelLength(const int& value) {
    RichHost& host = RichHostOf(*this);
    QTextCursor cursor = host.Cursor();
    const int start = cursor.selectionStart();
    const int end = host.DocumentPositionOf(host.PositionOf(start) + std::max(0, value));
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    host.SetCursor(cursor);
}

AnsiString TRichEdit::GetSelText() const { return WithCrLf(RichHostOf(*this).Cursor().selectedText()); }

void TRichEdit::SetSelText(const AnsiString& value) {
    RichHost& host = RichHostOf(*this);
    QTextCursor cursor = host.Cursor();
    const QString text = AsShown(value);
    const int start = cursor.selectionStart();
    const int removed = cursor.selectionEnd() - start;
    ProgramChange([&] { host.KnownEdit(start, removed, text, [&] { cursor.insertText(text); }); }, false);
    host.SetCursor(cursor);
}

void TRichEdit::SetReadOnly(const bool& value) {
    readOnly_ = value;
    QPlainTextEdit* edit = EditOf(*this);
    edit->setReadOnly(value);
    // A read-only box still moves its caret and selects by keyboard.
    if (value) edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TRichEdit::SetWordWrap(const bool& value) {
    wordWrap_ = value;
    EditOf(*this)->setLineWrapMode(value ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    // The new mode laid every block out anew.
    RichHostOf(*this).EstimateLineCounts();
}

void TRichEdit::SetScrollBars(const TScrollStyle& value) {
    scrollBars_ = value;
    QPlainTextEdit* edit = EditOf(*this);
    const bool h = value == ssHorizontal || value == ssBoth;
    const bool v = value == ssVertical || value == ssBoth;
    edit->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void TRichEdit::ColorChanged() {
    QWidget* w = HostOf(*this).Widget();
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, Platform::Forms::ToQColor(GetColor()));
    w->setPalette(pal);
}
