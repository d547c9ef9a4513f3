#include "platform/forms/RichEdit.h"

#include "platform/forms/PlainTextWidget.h"
#include "platform/forms/WidgetHost.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/SysErrors.h"
#include "platform/system/TextFiles.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <optional>
#include <vector>
#include <fmt/format.h>

using Platform::Forms::EditOf;
using Platform::Forms::FromQt;
using Platform::Forms::ToQt;

namespace {

QTextDocument* DocumentOf(const TControl& c) { return EditOf(c)->document(); }

class RichHost : public Platform::Forms::WidgetHost {
public:
    explicit RichHost(QPlainTextEdit* edit) : WidgetHost(edit), edit_(edit) {
        watch_ = QObject::connect(edit->document(), &QTextDocument::contentsChange, edit, [this] {
            if (!formatOnly_) textValid_ = startsValid_ = false;
        });
    }
    // The widget may outlive its host by a little.
    ~RichHost() override { QObject::disconnect(watch_); }
    QWidget* Client() const override { return edit_->viewport(); }

    // The document's plain text, kept between searches until the text changes.
    const QString& PlainText() {
        if (!textValid_) {
            text_ = edit_->document()->toPlainText();
            textValid_ = true;
        }
        return text_;
    }

    // The document position of each block, kept like the text.
    const std::vector<int>& BlockStarts() {
        if (!startsValid_) {
            blockStarts_.clear();
            blockStarts_.reserve(static_cast<std::size_t>(edit_->document()->blockCount()));
            for (QTextBlock b = edit_->document()->begin(); b.isValid(); b = b.next()) blockStarts_.push_back(b.position());
            startsValid_ = true;
        }
        return blockStarts_;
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

    // The searches' copies are out of date.
    void TextChanged() { textValid_ = startsValid_ = false; }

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
    QPlainTextEdit* edit_;
    QMetaObject::Connection watch_;
    std::optional<QTextCursor> heldCursor_;
    QTextCursor editBlock_;
    QString text_;
    bool textValid_ = false;
    std::vector<int> blockStarts_;
    bool startsValid_ = false;
    bool formatOnly_ = false;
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

// The document holds one block per line, and a last, empty block after the
// last line end. A position of the system counts each block end as two
// characters, so it is the document's position plus the block number.
int PositionOf(const QTextDocument* doc, int documentPosition) {
    const QTextBlock block = doc->findBlock(documentPosition);
    return documentPosition + (block.isValid() ? block.blockNumber() : doc->blockCount() - 1);
}

// A position inside a line end lands at the end of its line. `starts` holds
// the document position of each block.
int DocumentPositionOf(const QTextDocument* doc, const std::vector<int>& starts, int position) {
    if (position <= 0 || starts.empty()) return 0;
    int low = 0;
    int high = static_cast<int>(starts.size()) - 1;
    while (low < high) {
        const int mid = (low + high + 1) / 2;
        if (starts[static_cast<std::size_t>(mid)] + mid <= position) low = mid;
        else high = mid - 1;
    }
    const int start = starts[static_cast<std::size_t>(low)];
    const bool last = low + 1 == static_cast<int>(starts.size());
    const int length = (last ? doc->characterCount() : starts[static_cast<std::size_t>(low) + 1]) - start;
    return start + std::min(position - (start + low), length - 1);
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

int TRichEditStrings::GetCount() const {
    const QTextDocument* doc = DocumentOf(*edit_);
    return doc->blockCount() - (doc->lastBlock().length() == 1 ? 1 : 0);
}

AnsiString TRichEditStrings::Get(int index) const {
    CheckIndex(index, GetCount());
    return FromQt(DocumentOf(*edit_)->findBlockByNumber(index).text());
}

void TRichEditStrings::Put(int index, const AnsiString& s) {
    CheckIndex(index, GetCount());
    const QTextBlock block = DocumentOf(*edit_)->findBlockByNumber(index);
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    edit_->ProgramChange([&] { cursor.insertText(AsShown(s)); });
}

int TRichEditStrings::Add(const AnsiString& s) {
    Insert(GetCount(), s);
    return GetCount() - 1;
}

void TRichEditStrings::Insert(int index, const AnsiString& s) {
    const int count = GetCount();
    if (index != count) CheckIndex(index, count);
    QTextDocument* doc = DocumentOf(*edit_);
    QString text = AsShown(s) + QLatin1Char('\n');
    QTextCursor cursor(doc);
    if (index < count) {
        cursor.setPosition(doc->findBlockByNumber(index).position());
    } else {
        cursor.movePosition(QTextCursor::End);
        // A last line typed without a line end gets one first.
        if (doc->lastBlock().length() > 1) text.prepend(QLatin1Char('\n'));
    }
    edit_->ProgramChange([&] { cursor.insertText(text, QTextCharFormat()); });
    RichHostOf(*edit_).SetCursor(cursor);
}

void TRichEditStrings::Delete(int index) {
    CheckIndex(index, GetCount());
    const QTextBlock block = DocumentOf(*edit_)->findBlockByNumber(index);
    QTextCursor cursor(block);
    if (block.next().isValid()) {
        cursor.setPosition(block.next().position(), QTextCursor::KeepAnchor);
    } else {
        // The last line has no line end of its own: the one before it goes.
        cursor.setPosition(std::max(0, block.position() - 1));
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    }
    edit_->ProgramChange([&] { cursor.removeSelectedText(); });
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
    if (DocumentOf(*edit_)->lastBlock().length() > 1) text += "\r\n";
    return text;
}

void TRichEditStrings::SetTextStr(const AnsiString& text) {
    AnsiString lines = text;
    if (!lines.IsEmpty() && lines[lines.Length()] != '\n' && lines[lines.Length()] != '\r') lines += "\r\n";
    edit_->LoadPlainText(lines);
}

void TRichEditStrings::LoadFromFile(const AnsiString& fileName) {
    std::string bytes, error;
    if (!Platform::ReadWholeFile(fileName, bytes, &error))
        throw EFOpenError(fmt::format("Cannot open file {}. {}", fileName.str(), error));
    SetTextStr(AnsiString(std::move(bytes)));
}

void TRichEditStrings::SaveToFile(const AnsiString& fileName) const {
    std::string error;
    if (!Platform::WriteFileAtomically(fileName, GetTextStr().str(), &error))
        throw EFCreateError(fmt::format("Cannot create file {}. {}", fileName.str(), error));
}

// Rich edit ---------------------------------------------------------------

TRichEdit::TRichEdit(TComponent* owner)
    : TWinControl(owner, new RichHost(new QPlainTextEdit)),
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

int TRichEdit::GetTextLen() const {
    const QTextDocument* doc = DocumentOf(*this);
    return PositionOf(doc, doc->characterCount() - 1);
}

int TRichEdit::FindText(const AnsiString& search, int startPos, int length, TSearchTypes options) const {
    const QString needle = AsShown(search);
    if (needle.isEmpty() || length <= 0) return -1;
    const QTextDocument* doc = DocumentOf(*this);
    const QString& text = RichHostOf(*this).PlainText();
    const long long end = static_cast<long long>(std::max(0, startPos)) + length;
    const std::vector<int>& starts = RichHostOf(*this).BlockStarts();
    const qsizetype from = DocumentPositionOf(doc, starts, std::max(0, startPos));
    const qsizetype to = DocumentPositionOf(doc, starts, static_cast<int>(std::min<long long>(end, GetTextLen())));
    const Qt::CaseSensitivity cs = options.Contains(stMatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (qsizetype at = text.indexOf(needle, from, cs); at >= 0 && at + needle.size() <= to;
         at = text.indexOf(needle, at + 1, cs)) {
        if (!options.Contains(stWholeWord) || StandsAsWord(text, at, needle.size()))
            return PositionOf(doc, static_cast<int>(at));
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
    const qsizetype from = DocumentPositionOf(doc, host.BlockStarts(), std::max(0, startPos));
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

AnsiString TRichEdit::GetText() const {
    QString text = DocumentOf(*this)->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return FromQt(text);
}

void TRichEdit::SetText(const AnsiString& value) { LoadPlainText(value); }

void TRichEdit::LoadPlainText(const AnsiString& text) {
    QPlainTextEdit* edit = EditOf(*this);
    RichHost& host = RichHostOf(*this);
    // The editor would give the new text the format at the caret.
    ProgramChange([&] {
        const bool held = host.EndEditBlock();
        edit->clear();
        edit->setCurrentCharFormat(QTextCharFormat());
        edit->setPlainText(AsShown(text));
        if (held) host.BeginEditBlock();
    });
}

int TRichEdit::GetSelStart() const {
    return PositionOf(DocumentOf(*this), RichHostOf(*this).Cursor().selectionStart());
}

void TRichEdit::SetSelStart(const int& value) {
    RichHost& host = RichHostOf(*this);
    QTextCursor cursor = host.Cursor();
    cursor.setPosition(DocumentPositionOf(DocumentOf(*this), host.BlockStarts(), value));
    host.SetCursor(cursor);
}

int TRichEdit::GetSelLength() const {
    const QTextCursor cursor = RichHostOf(*this).Cursor();
    const QTextDocument* doc = DocumentOf(*this);
    return PositionOf(doc, cursor.selectionEnd()) - PositionOf(doc, cursor.selectionStart());
}

void TRichEdit::SetSelLength(const int& value) {
    RichHost& host = RichHostOf(*this);
    const QTextDocument* doc = DocumentOf(*this);
    QTextCursor cursor = host.Cursor();
    const int start = cursor.selectionStart();
    const int end = DocumentPositionOf(doc, host.BlockStarts(), PositionOf(doc, start) + std::max(0, value));
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    host.SetCursor(cursor);
}

AnsiString TRichEdit::GetSelText() const {
    QString text = RichHostOf(*this).Cursor().selectedText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return FromQt(text);
}

void TRichEdit::SetSelText(const AnsiString& value) {
    RichHost& host = RichHostOf(*this);
    QTextCursor cursor = host.Cursor();
    ProgramChange([&] { cursor.insertText(AsShown(value)); });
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
