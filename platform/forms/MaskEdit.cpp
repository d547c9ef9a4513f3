#include "platform/forms/MaskEdit.h"

#include "platform/forms/EditMask.h"
#include "platform/forms/WidgetHost.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>

using Platform::Forms::EditMask;
using Platform::Forms::MakeHost;

namespace {

// The line edit of a masked edit: every change of the text goes through the
// mask's places. Its text is printable ASCII while a mask is set, so a
// position in the widget is a position in the control's text.
class MaskLineEdit : public QLineEdit {
public:
    MaskLineEdit() { setAcceptDrops(false); }

    void SetMask(const EditMask& mask) {
        mask_ = mask;
        setMaxLength(mask_.IsEmpty() ? 32767 : mask_.Length());
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (mask_.IsEmpty()) return QLineEdit::keyPressEvent(event);
        event->accept();
        if (event->matches(QKeySequence::Paste)) return Type(QApplication::clipboard()->text());
        if (event->matches(QKeySequence::Cut)) {
            if (!hasSelectedText()) return;
            copy();
            return BlankSelectionOr([] { return false; });
        }
        const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if (!command && event->key() == Qt::Key_Backspace) return Backspace();
        if (!command && event->key() == Qt::Key_Delete) return Delete();
        if (!command && IsPrintable(event->text())) return Type(event->text());
        // Moving, selecting and copying are the line edit's; any edit it
        // would make past the mask (a word deleted, an undo) is taken back.
        const QString before = text();
        {
            const QSignalBlocker quiet(this);
            QLineEdit::keyPressEvent(event);
        }
        if (text() != before) Put(before.toStdString(), static_cast<int>(before.size()), false);
    }

    void inputMethodEvent(QInputMethodEvent* event) override {
        if (mask_.IsEmpty()) return QLineEdit::inputMethodEvent(event);
        event->accept();
        if (!event->commitString().isEmpty()) Type(event->commitString());
    }

    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        if (!mask_.IsEmpty() && event->reason() != Qt::MouseFocusReason && event->reason() != Qt::PopupFocusReason)
            selectAll();
    }

    void contextMenuEvent(QContextMenuEvent* event) override {
        // The standard menu's paste and delete would pass the mask by.
        if (mask_.IsEmpty()) return QLineEdit::contextMenuEvent(event);
        event->accept();
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        // The middle button pastes the selection on X11, past the mask.
        if (!mask_.IsEmpty() && event->button() == Qt::MiddleButton) return event->accept();
        QLineEdit::mouseReleaseEvent(event);
    }

private:
    static bool IsPrintable(const QString& text) {
        if (text.isEmpty()) return false;
        for (const QChar c : text)
            if (!c.isPrint()) return false;
        return true;
    }

    std::string Current() const { return text().toStdString(); }

    // Types each character at the cursor (over the selection, which is
    // blanked first). Stops at the first one refused; when that is the
    // first, nothing changes.
    void Type(const QString& typed) {
        std::string t = Current();
        int pos = cursorPosition();
        if (hasSelectedText()) {
            pos = selectionStart();
            BlankPlaces(t, pos, pos + static_cast<int>(selectedText().size()));
        }
        bool placed = false;
        for (const QChar qc : typed) {
            const int place = mask_.NextInputPlace(pos);
            const char c = qc.unicode() < 0x80 ? static_cast<char>(qc.unicode()) : '\0';
            if (place >= mask_.Length() || !mask_.Accepts(place, c)) break;
            t[static_cast<std::size_t>(place)] = c;
            pos = place + 1;
            placed = true;
        }
        if (!placed) return QApplication::beep();
        Put(t, mask_.NextInputPlace(pos), true);
    }

    void Backspace() {
        BlankSelectionOr([this] {
            const int place = mask_.PreviousInputPlace(cursorPosition());
            if (place < 0) return false;
            std::string t = Current();
            t[static_cast<std::size_t>(place)] = mask_.Blank();
            Put(t, place, true);
            return true;
        });
    }

    void Delete() {
        BlankSelectionOr([this] {
            const int place = mask_.NextInputPlace(cursorPosition());
            if (place >= mask_.Length()) return false;
            std::string t = Current();
            t[static_cast<std::size_t>(place)] = mask_.Blank();
            Put(t, cursorPosition(), true);
            return true;
        });
    }

    template <class Otherwise>
    void BlankSelectionOr(Otherwise otherwise) {
        if (!hasSelectedText()) {
            otherwise();
            return;
        }
        std::string t = Current();
        const int from = selectionStart();
        BlankPlaces(t, from, from + static_cast<int>(selectedText().size()));
        Put(t, from, true);
    }

    void BlankPlaces(std::string& t, int from, int to) const {
        for (int i = from; i < to && i < mask_.Length(); ++i)
            if (mask_.IsInputPlace(i)) t[static_cast<std::size_t>(i)] = mask_.Blank();
    }

    // Shows the text with the cursor at `cursor`; an edit tells the control.
    void Put(const std::string& t, int cursor, bool edited) {
        const QString shown = QString::fromStdString(t);
        const bool changed = shown != text();
        if (changed) setText(shown);
        setCursorPosition(cursor);
        if (changed && edited) emit textEdited(shown);
    }

    EditMask mask_;
};

MaskLineEdit* MaskLineEditOf(const TControl& c) { return static_cast<MaskLineEdit*>(HostOf(c).Widget()); }

}  // namespace

TMaskEdit::TMaskEdit(TComponent* owner) : TEdit(owner, MakeHost(new MaskLineEdit)) {}

void TMaskEdit::SetEditMask(const AnsiString& value) {
    mask_ = Platform::Forms::EditMask(value);
    editMask_ = value;
    MaskLineEditOf(*this)->SetMask(mask_);
    if (!mask_.IsEmpty()) TEdit::SetText(AnsiString(mask_.Fit(text_.str())));
}

void TMaskEdit::SetText(const AnsiString& value) {
    TEdit::SetText(mask_.IsEmpty() ? value : AnsiString(mask_.Fit(value.str())));
}
