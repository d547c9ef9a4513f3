/*
 * Keeps a Qt plain text edit and the string list Lines in step, in both directions. A program
 * change of Lines arrives in LinesChanged and is shown at once or, for lines added at the end,
 * from the event loop; a user's edit arrives in UserEdited, which rewrites Lines from the
 * document. The flag showing_ is set around each write to either side, so that the echo from the
 * other side is ignored. Lines is ahead of the edit while appendFrom_ is not negative.
 */
#include "platform/forms/Memo.h"

#include "platform/forms/PlainTextWidget.h"
#include "platform/forms/WidgetHost.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

using Platform::Forms::EditOf;
using Platform::Forms::FromQt;
using Platform::Forms::ToQt;

namespace {
class MemoHost : public Platform::Forms::WidgetHost {
public:
    explicit MemoHost(QPlainTextEdit* edit) : WidgetHost(edit), edit_(edit) {}
    QWidget* Client() const override { return edit_->viewport(); }

private:
    QPlainTextEdit* edit_;
};
}  // namespace

TMemo::TMemo(TComponent* owner) : TWinControl(owner, new MemoHost(new QPlainTextEdit)), Lines(new TStringList) {
    QPlainTextEdit* edit = EditOf(*this);
    HostOf(*this).Watch(edit->viewport());
    edit->setTabChangesFocus(true);
    Lines->SetListener([this](TStringList::Change change, int index, int) { LinesChanged(change, index); });
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this] { UserEdited(); });
    SetColor(clWindow);
    SetWordWrap(true);
    SetScrollBars(ssNone);
    SetBounds(0, 0, 185, 89);
}

// The edit can outlive this body, so UserEdited and the timer test Destroying(); the listener goes
// before the list it is set on.
TMemo::~TMemo() {
    MarkDestroying();
    Lines->SetListener({});
    delete Lines;
}

void TMemo::LinesChanged(TStringList::Change change, int index) {
    if (showing_) return;
    if (change == TStringList::Change::Inserted && index > 0 && index == Lines->Count - 1) {
        // Lines added at the end are shown together from the event loop: a
        // long list filled line by line is not laid out again for each line.
        if (appendFrom_ < 0) {
            appendFrom_ = index;
            QPointer<QWidget> guard(EditOf(*this));
            QTimer::singleShot(0, EditOf(*this), [this, guard] {
                if (guard && !Destroying()) ShowAppendedLines();
            });
        }
    } else {
        // A full show covers the waiting lines too and resets appendFrom_, so a timer still
        // pending finds nothing to do.
        ShowLines();
    }
    Change();
}

void TMemo::ShowLines() {
    appendFrom_ = -1;
    showing_ = true;
    EditOf(*this)->setPlainText(ToQt(GetText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    showing_ = false;
}

void TMemo::ShowAppendedLines() {
    if (appendFrom_ < 0) return;
    QString text;
    const TStringList& lines = *Lines;
    for (int i = appendFrom_; i < lines.Count; ++i) {
        text += QLatin1Char('\n');
        text += ToQt(lines[i]).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
    appendFrom_ = -1;
    showing_ = true;
    QTextCursor end(EditOf(*this)->document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
    showing_ = false;
}

void TMemo::UserEdited() {
    if (showing_ || Destroying()) return;
    // The edit is kept and the lines still to be shown follow it.
    ShowAppendedLines();
    // Set again because ShowAppendedLines clears it. Lines is replaced by what the document holds,
    // so a line not inserted there beforehand would be lost.
    showing_ = true;
    Lines->Text = FromQt(Platform::Forms::PlainTextOf(*EditOf(*this)->document()));
    showing_ = false;
    Modified = true;
    Change();
}

void TMemo::Change() {
    if (!Destroying() && OnChange) OnChange(this);
}

AnsiString TMemo::GetText() const {
    std::string out;
    for (int i = 0; i < Lines->Count; ++i) {
        if (i > 0) out += "\r\n";
        out += (*static_cast<const TStringList*>(Lines))[i].str();
    }
    return AnsiString(std::move(out));
}

void TMemo::SetText(const AnsiString& value) {
    // Silences the listener while the list is refilled, so the whole text is shown once and
    // OnChange fires once.
    showing_ = true;
    Lines->Text = value;
    showing_ = false;
    ShowLines();
    Change();
}

void TMemo::SelectAll() { EditOf(*this)->selectAll(); }

void TMemo::SetReadOnly(const bool& value) {
    readOnly_ = value;
    EditOf(*this)->setReadOnly(value);
}

void TMemo::SetWordWrap(const bool& value) {
    wordWrap_ = value;
    EditOf(*this)->setLineWrapMode(value ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::SetScrollBars(const TScrollStyle& value) {
    scrollBars_ = value;
    QPlainTextEdit* edit = EditOf(*this);
    const bool h = value == ssHorizontal || value == ssBoth;
    const bool v = value == ssVertical || value == ssBoth;
    edit->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TMemo::ColorChanged() {
    QWidget* w = HostOf(*this).Widget();
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, Platform::Forms::ToQColor(GetColor()));
    w->setPalette(pal);
}
