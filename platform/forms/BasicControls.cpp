/*
 * Puts the label, edit, button and panel on top of Qt widgets. Each constructor makes its widget
 * inside a host, and later code gets it back through HostOf with a cast. Setters store a value for
 * the getter, or leave it to the widget, and pass it on to be shown. What the user does comes back
 * through Qt signals connected in the constructors, which are ignored once the control is being
 * destroyed. Text is kept as bytes in text_ and converted at the border to Qt.
 */
#include "platform/forms/BasicControls.h"

#include "platform/forms/Form.h"
#include "platform/forms/WidgetHost.h"
#include "platform/system/text/CodePage.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

using Platform::Forms::FromQt;
using Platform::Forms::MakeHost;
using Platform::Forms::ToQt;

namespace {

// Gives the horizontal part only; callers add the vertical one. taLeftJustify falls to the
// default.
Qt::Alignment QtAlignmentOf(TAlignment a) {
    switch (a) {
    case taRightJustify: return Qt::AlignRight;
    case taCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

// A panel draws its outer bevel at its edge, the inner bevel inside it, and
// its caption on the face inside both.
class PanelWidget : public QFrame {
public:
    // The widget's own copies of the panel's settings, written by TPanel's setters and read at the
    // next paint.
    Qt::Alignment alignment = Qt::AlignHCenter;
    TPanelBevel outer = bvRaised;
    TPanelBevel inner = bvNone;

protected:
    // The order matters, since each bevel shrinks face for the next step. On a 100 by 40 panel
    // with a raised outer and no inner bevel, the caption is laid out in the 98 by 38 pixels
    // starting at (1, 1).
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        QPainter painter(this);
        QRect face = rect();
        DrawBevel(painter, face, outer);
        DrawBevel(painter, face, inner);
        const QString caption = property("caption").toString();
        if (caption.isEmpty()) return;
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(face, static_cast<int>(alignment | Qt::AlignVCenter), caption);
    }

private:
    // One pixel of bevel around r, which shrinks inside it.
    static void DrawBevel(QPainter& painter, QRect& r, TPanelBevel bevel) {
        // bvNone takes no room at all, while bvSpace draws nothing but still shrinks the rectangle
        // by its pixel.
        if (bevel == bvNone || r.width() < 2 || r.height() < 2) return;
        if (bevel != bvSpace) {
            const QColor light = Platform::Forms::ToQColor(clBtnHighlight);
            const QColor dark = Platform::Forms::ToQColor(clBtnShadow);
            // The light seems to come from the top left, so a raised edge is light there and a
            // lowered one dark.
            const QColor topLeft = bevel == bvRaised ? light : dark;
            const QColor bottomRight = bevel == bvRaised ? dark : light;
            painter.setPen(topLeft);
            painter.drawLine(r.left(), r.top(), r.right(), r.top());
            painter.drawLine(r.left(), r.top(), r.left(), r.bottom());
            painter.setPen(bottomRight);
            painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
            painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
        }
        r.adjust(1, 1, -1, -1);
    }
};

// These casts are unchecked. They hold because each control is built on the matching widget, so a
// derived class that passes its own host must keep to that widget type.
QLabel* LabelOf(const TControl& c) { return static_cast<QLabel*>(HostOf(c).Widget()); }
QLineEdit* LineEditOf(const TControl& c) { return static_cast<QLineEdit*>(HostOf(c).Widget()); }
PanelWidget* PanelOf(const TControl& c) { return static_cast<PanelWidget*>(HostOf(c).Widget()); }

}  // namespace

// Label -------------------------------------------------------------------

TLabel::TLabel(TComponent* owner) : TControl(owner, MakeHost(new QLabel)) {
    LabelOf(*this)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Without this Qt would guess the format, and a caption that looks like markup would lose its
    // tags.
    LabelOf(*this)->setTextFormat(Qt::PlainText);
}

void TLabel::TextChanged() {
    LabelOf(*this)->setText(ToQt(text_));
    AdjustSize();
}

void TLabel::FontChanged() {
    TControl::FontChanged();
    AdjustSize();
}

void TLabel::AdjustSize() {
    // Only a free, unwrapped label fits itself to its text; otherwise its bounds are left alone.
    if (!autoSize_ || wordWrap_ || GetAlign() != alNone) return;
    // The size hint is measured in the widget's font, so that must match the control's font first.
    SyncFont();
    const QSize hint = LabelOf(*this)->sizeHint();
    const TRect r = BoundsRect();
    SetBounds(r.Left, r.Top, hint.width(), hint.height());
}

void TLabel::SetAutoSize(const bool& value) {
    autoSize_ = value;
    AdjustSize();
}

void TLabel::SetAlignment(const TAlignment& value) {
    alignment_ = value;
    // setAlignment replaces both directions, so the top alignment has to be given again.
    LabelOf(*this)->setAlignment(QtAlignmentOf(value) | Qt::AlignTop);
}

void TLabel::SetWordWrap(const bool& value) {
    wordWrap_ = value;
    LabelOf(*this)->setWordWrap(value);
}

// Edit --------------------------------------------------------------------

TEdit::TEdit(TComponent* owner) : TEdit(owner, MakeHost(new QLineEdit)) {}

TEdit::TEdit(TComponent* owner, Platform::Forms::WidgetHost* host) : TWinControl(owner, host) {
    QLineEdit* edit = LineEditOf(*this);
    SetColor(clWindow);
    // textEdited fires for the user's edits but not for setText, so a change by the program is
    // reported by SetText alone.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [this](const QString&) {
        Platform::Forms::Guarded(this, [this] { UserEdited(); });
    });
}

// Setting the same text fires nothing. Otherwise text_ and the widget are both up to date before
// Change, so an OnChange handler reads the new text from either.
void TEdit::SetText(const AnsiString& value) {
    if (value == text_) return;
    text_ = value;
    settingText_ = true;
    LineEditOf(*this)->setText(ToQt(value));
    settingText_ = false;
    Change();
}

void TEdit::UserEdited() {
    if (settingText_ || Destroying()) return;
    QLineEdit* edit = LineEditOf(*this);
    AnsiString typed = FromQt(edit->text());
    // The limit counts bytes, which Qt's own maximum length does not: two Big5 characters already
    // fill a MaxLength of 4.
    if (maxLength_ > 0 && typed.Length() > maxLength_) {
        // Typing stops at the byte limit: the last keystroke is refused.
        settingText_ = true;
        // The caret steps back over the refused character. With "abc" and a limit of 3, typing x
        // after the a gives "axbc" with the caret at 2; the text returns to "abc" and the caret to
        // 1.
        const int cursor = std::max(0, edit->cursorPosition() - 1);
        edit->setText(ToQt(text_));
        edit->setCursorPosition(std::min(cursor, static_cast<int>(edit->text().size())));
        settingText_ = false;
        return;
    }
    if (typed == text_) return;
    text_ = typed;
    Modified = true;
    Change();
}

void TEdit::Change() {
    if (OnChange) OnChange(this);
}

void TEdit::SelectAll() { LineEditOf(*this)->selectAll(); }

bool TEdit::GetReadOnly() const { return LineEditOf(*this)->isReadOnly(); }

void TEdit::SetReadOnly(const bool& value) { LineEditOf(*this)->setReadOnly(value); }

int TEdit::GetSelStart() const {
    const QLineEdit* edit = LineEditOf(*this);
    // With a selection the caret may stand at either end of it, so its start is taken.
    const int caret = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    // Qt counts UTF-16 units, the property bytes: behind one Big5 character and an "a", Qt's 2
    // becomes 3.
    return FromQt(edit->text().left(caret)).Length();
}

void TEdit::SetSelStart(const int& value) {
    QLineEdit* edit = LineEditOf(*this);
    // The way back from bytes to Qt's units. A negative value counts as 0, and one past the end
    // stops at the end of the text.
    const QString before = ToQt(text_.SubString(1, std::max(0, value)));
    edit->setCursorPosition(static_cast<int>(std::min(before.size(), edit->text().size())));
}

void TEdit::ColorChanged() {
    QWidget* w = HostOf(*this).Widget();
    QPalette pal = w->palette();
    // A line edit paints its background from the Base colour, not from Window.
    pal.setColor(QPalette::Base, Platform::Forms::ToQColor(GetColor()));
    w->setPalette(pal);
}

// Button ------------------------------------------------------------------

TButton::TButton(TComponent* owner) : TButton(owner, MakeHost(new QPushButton)) {}

TButton::TButton(TComponent* owner, Platform::Forms::WidgetHost* host) : TWinControl(owner, host) {
    auto* button = static_cast<QPushButton*>(HostOf(*this).Widget());
    // Qt's own default-button handling stays off, as the Default field says which button Enter
    // clicks.
    button->setAutoDefault(false);
    // The clicked signal covers mouse and keyboard alike, so the bridge must not make a click of
    // its own or one press would count twice.
    HostOf(*this).Bridge()->synthesizeClick = false;
    QObject::connect(button, &QPushButton::clicked, button, [this] {
        if (!Destroying()) Platform::Forms::Guarded(this, [this] { Click(); });
    });
}

void TButton::Click() {
    // Set before OnClick, so the handler can still change the form's result. A button with mrNone
    // also writes it, replacing an earlier result.
    if (TForm* form = ParentForm()) form->ModalResult = ModalResult;
    TWinControl::Click();
}

void TButton::TextChanged() { static_cast<QPushButton*>(HostOf(*this).Widget())->setText(ToQt(text_)); }

// Panel -------------------------------------------------------------------

TPanel::TPanel(TComponent* owner) : TWinControl(owner, MakeHost(new PanelWidget)) {
    // Tab and a form's first focus pass on to the controls it holds.
    BecomeContainer();
    SetBevelOuter(bvRaised);
}

// The caption is painted in the font's character set, so a panel with a
// Chinese font shows its Big5 caption whatever the current code page.
void TPanel::TextChanged() {
    // paintEvent reads the caption from this property. Setting it does not repaint the widget,
    // hence the update.
    PanelOf(*this)->setProperty("caption", ToQt(text_, CharsetCodePage(Font->Charset)));
    PanelOf(*this)->update();
}

void TPanel::FontChanged() {
    TWinControl::FontChanged();
    // The new font may have another character set, in which the same bytes stand for other
    // characters, so the caption is converted again.
    TextChanged();
}

void TPanel::SetBevelOuter(const TPanelBevel& value) {
    bevelOuter_ = value;
    PanelOf(*this)->outer = value;
    PanelOf(*this)->update();
}

void TPanel::SetBevelInner(const TPanelBevel& value) {
    bevelInner_ = value;
    PanelOf(*this)->inner = value;
    PanelOf(*this)->update();
}

void TPanel::SetAlignment(const TAlignment& value) {
    alignment_ = value;
    PanelOf(*this)->alignment = QtAlignmentOf(value);
    PanelOf(*this)->update();
}
