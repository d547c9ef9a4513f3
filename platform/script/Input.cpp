/*
 * Plays the user of the forms: it sends key, mouse and input method events to the Qt widget behind
 * a control, and reads back what the widgets show. Events sent here are handled before the call
 * returns, so a reader called next sees their effect. A handler may destroy the widget it runs
 * for, which is why press and release pairs hold it in a QPointer and look again in between. The
 * readers ask the widgets themselves, not the controls' properties, and hand out text as UTF-8.
 */
#include "platform/script/Input.h"

#include "platform/forms/FormHost.h"
#include "platform/forms/Form.h"
#include "platform/forms/KeyTranslation.h"
#include "platform/forms/MenuHost.h"
#include "platform/forms/PlainTextWidget.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/forms/WidgetHost.h"
#include "platform/graphics/Bitmap.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QPointer>
#include <QWindow>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

#include <utility>

namespace Script {
namespace {

Qt::KeyboardModifiers ModifiersOf(TShiftState shift) {
    Qt::KeyboardModifiers m;
    if (shift.Contains(ssShift)) m |= Qt::ShiftModifier;
    if (shift.Contains(ssCtrl)) m |= Qt::ControlModifier;
    if (shift.Contains(ssAlt)) m |= Qt::AltModifier;
    return m;
}

// The text a key event carries besides its code, since Qt's edit fields insert the text and not
// the key. Ctrl and Alt combinations carry none. Shift matters for letters alone: 'A' (65) gives
// 65 - 65 + 97, which is "a", or "A" with Shift.
QString TextOf(WORD key, TShiftState shift) {
    if (shift.Contains(ssCtrl) || shift.Contains(ssAlt)) return {};
    if (key >= 'A' && key <= 'Z') return QString(QChar(shift.Contains(ssShift) ? key : key - 'A' + 'a'));
    if (key >= '0' && key <= '9') return QString(QChar(key));
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9) return QString(QChar('0' + key - VK_NUMPAD0));
    switch (key) {
    case VK_SPACE: return QStringLiteral(" ");
    case VK_RETURN: return QStringLiteral("\r");
    case VK_ESCAPE: return QStringLiteral("\x1b");
    case VK_BACK: return QStringLiteral("\b");
    case VK_TAB: return QStringLiteral("\t");
    default: return {};
    }
}

void SendKey(QWidget* widget, QEvent::Type type, int qtKey, Qt::KeyboardModifiers mods, const QString& text) {
    QKeyEvent event(type, qtKey, mods, text);
    QApplication::sendEvent(widget, &event);
}

// The release is sent only if the widget outlived the press, as a key such as Enter or Escape can
// close and delete its window. Keys that QtKeyOf marks as keypad keys carry KeypadModifier in both
// events.
void PressOn(QWidget* target, WORD key, TShiftState shift) {
    QPointer<QWidget> widget(target);
    bool keypad = false;
    const int qtKey = Platform::Forms::QtKeyOf(key, &keypad);
    Qt::KeyboardModifiers mods = ModifiersOf(shift);
    if (keypad) mods |= Qt::KeypadModifier;
    const QString text = TextOf(key, shift);
    SendKey(widget, QEvent::KeyPress, qtKey, mods, text);
    if (widget) SendKey(widget, QEvent::KeyRelease, qtKey, mods, text);
}

void SendMouse(QWidget* widget, QEvent::Type type, const QPoint& at) {
    // A mouse event lists the buttons held after it, so a release lists none although the left
    // button caused it.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

}  // namespace

void pressKey(TWinControl* target, WORD key, TShiftState shift) { PressOn(HostOf(*target).Widget(), key, shift); }

bool pressFocusedKey(WORD key, TShiftState shift) {
    QWidget* widget = QApplication::focusWidget();
    if (!widget) return false;
    PressOn(widget, key, shift);
    return true;
}

// AnsiString counts its characters from 1. The widget is asked for again at each character,
// because handling one may give the control another widget; if a press destroys the widget, the
// rest of the text is dropped.
void typeText(TWinControl* target, const AnsiString& text) {
    for (int i = 1; i <= text.Length(); ++i) {
        const char c = text[i];
        QPointer<QWidget> widget(HostOf(*target).Widget());
        const QString qtext = Platform::Forms::ToQt(AnsiString(c));
        // Both cases come to the same key code: 'b' gives Key_A + 1, and 'B' is 66, which is Key_B
        // already. The case is carried by the text, as no Shift modifier is sent.
        const int qtKey = (c >= 'a' && c <= 'z') ? Qt::Key_A + (c - 'a') : static_cast<unsigned char>(c);
        SendKey(widget, QEvent::KeyPress, qtKey, Qt::NoModifier, qtext);
        if (!widget) return;
        SendKey(widget, QEvent::KeyRelease, qtKey, Qt::NoModifier, qtext);
    }
}

// The whole text arrives as one commit without key events, so key handlers do not see it.
void typeScreenText(TWinControl* target, const std::string& utf8) {
    QInputMethodEvent event;
    event.setCommitString(QString::fromStdString(utf8));
    QApplication::sendEvent(HostOf(*target).Widget(), &event);
}

// A modal window does not block itself or the windows it owns. IncludeTransients makes the search
// follow transient parents too, as a dialog opened from the modal window is a top-level window and
// not its child. A window without a native handle counts as blocked by whatever modal window is
// up.
bool screenReachable(const TForm& form) {
    QWidget* window = Platform::Forms::FormHostOf(form).Outer()->window();
    if (!window->isVisible()) return false;
    QWindow* modal = QGuiApplication::modalWindow();
    QWindow* handle = window->windowHandle();
    return !modal || modal == handle || (handle && modal->isAncestorOf(handle, QWindow::IncludeTransients));
}

void closeWindow(TForm* form) { Platform::Forms::FormHostOf(*form).Outer()->close(); }

// The three conditions can come true at different moments while a window opens: it may be modal
// before it is active, and active before one of its widgets has the focus.
bool modalWindowHoldsTheKeys() {
    QWidget* modal = QApplication::activeModalWidget();
    const QWidget* focus = QApplication::focusWidget();
    return modal && QApplication::activeWindow() == modal && focus && focus->window() == modal;
}

void leaveProgram() { QApplication::setActiveWindow(nullptr); }

// True says that a modal window was asked to close; its close handling may still keep it open.
bool closeTopModalWindow() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return false;
    modal->close();
    return true;
}

// The widget classes are tried before the window test, and what matches none of them is read
// through its "caption" property, which gives an empty text when it is not set.
std::string screenText(const TControl& control) {
    QWidget* w = HostOf(control).Widget();
    QString text;
    if (auto* edit = qobject_cast<QLineEdit*>(w)) text = edit->text();
    else if (auto* combo = qobject_cast<QComboBox*>(w)) text = combo->currentText();
    else if (auto* label = qobject_cast<QLabel*>(w)) text = label->text();
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) text = Platform::Forms::PlainTextOf(*memo->document());
    else if (auto* button = qobject_cast<QAbstractButton*>(w)) text = button->text();
    else if (w->isWindow() || HostOf(control).IsWindow()) text = w->windowTitle();
    else text = w->property("caption").toString();
    return text.toStdString();
}

int screenScrollLines(const TControl& textBox) {
    const auto* edit = qobject_cast<const QPlainTextEdit*>(HostOf(textBox).Widget());
    if (!edit) return 0;
    const QScrollBar* bar = edit->verticalScrollBar();
    // The bar's range leaves out the last page, so the page is added back: 30 lines with 10 to a
    // page give a maximum of 20, and 20 - 0 + 10 = 30. What is not a QPlainTextEdit gives 0.
    return bar->maximum() - bar->minimum() + bar->pageStep();
}

bool screenChecked(const TControl& control) {
    QWidget* w = HostOf(control).Widget();
    // Check boxes go first because isChecked() is also true for a partly checked one, which must
    // not count as checked here.
    if (auto* box = qobject_cast<QCheckBox*>(w)) return box->checkState() == Qt::Checked;
    auto* button = qobject_cast<QAbstractButton*>(w);
    return button && (button->isChecked() || button->isDown());
}

// Lists and combo boxes are read from their model, column 0 of each row, so rows scrolled out of
// view or in a closed drop-down are included. Other widgets give the texts of their direct radio
// button children, or an empty list if they have none.
std::vector<std::string> screenItems(const TControl& control) {
    QWidget* w = HostOf(control).Widget();
    std::vector<std::string> rows;
    QAbstractItemModel* model = nullptr;
    if (auto* combo = qobject_cast<QComboBox*>(w)) model = combo->model();
    else if (auto* view = qobject_cast<QAbstractItemView*>(w)) model = view->model();
    if (model) {
        for (int i = 0; i < model->rowCount(); ++i)
            rows.push_back(model->data(model->index(i, 0)).toString().toStdString());
        return rows;
    }
    for (auto* button : w->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        rows.push_back(button->text().toStdString());
    return rows;
}

namespace {
std::string EntryText(const QAction* a) {
    if (a->isSeparator()) return "-";
    return (a->isChecked() ? "[x] " : "") + a->text().toStdString();
}
}  // namespace

// Hidden entries are left out; a form without a menu bar gives an empty list.
std::vector<std::string> screenMenuBar(const TForm& form) {
    std::vector<std::string> captions;
    auto* bar = qobject_cast<QMenuBar*>(Platform::Forms::FormHostOf(form).MenuBar());
    if (!bar) return captions;
    for (const QAction* a : bar->actions())
        if (a->isVisible()) captions.push_back(EntryText(a));
    return captions;
}

std::vector<std::string> openMenu(TMenuItem* item) {
    std::vector<std::string> shown;
    QPointer<QMenu> menu(item->Host().submenu);
    if (!menu) return shown;
    // The menu is never put on the screen: the signal runs what is connected to it, which may fill
    // the menu or even delete it, hence the second look at the pointer. The entries are read after
    // that and before aboutToHide.
    emit menu->aboutToShow();
    if (!menu) return shown;
    for (const QAction* a : menu->actions())
        if (a->isVisible()) shown.push_back(EntryText(a));
    emit menu->aboutToHide();
    return shown;
}

std::vector<std::string> screenPopupMenu() {
    std::vector<std::string> shown;
    const auto* menu = qobject_cast<const QMenu*>(QApplication::activePopupWidget());
    if (!menu) return shown;
    for (const QAction* a : menu->actions())
        if (a->isVisible()) shown.push_back(EntryText(a));
    return shown;
}

void screenPixels(const TControl& control, TBitmap* into) {
    QWidget* w = HostOf(control).Outer();
    // Grabbing the parent's area paints what shows through a see-through control.
    QWidget* from = w->parentWidget() ? w->parentWidget() : w;
    // The area is in the coordinates of the widget that is grabbed: the control's geometry within
    // its parent, or its own rectangle when it has no parent.
    const QRect area = from == w ? w->rect() : w->geometry();
    const QImage shot = from->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    into->SetSize(shot.width(), shot.height());
    *into->Image() = shot;
}

// Walks the document block by block and each block fragment by fragment, a fragment being text of
// one format. A line may take several fragments and a fragment may span several lines, so the runs
// of the line in progress are kept across fragments. An empty line gives an empty list of runs,
// which keeps the line numbers right.
std::vector<std::vector<ScreenFontRun>> screenFontRuns(const TControl& richEdit) {
    std::vector<std::vector<ScreenFontRun>> lines;
    const auto* edit = dynamic_cast<const QPlainTextEdit*>(HostOf(richEdit).Widget());
    if (!edit) return lines;
    const QColor plain = edit->palette().color(QPalette::Text);
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
        // The empty block after the last line end is no line.
        if (!block.next().isValid() && block.length() == 1) break;
        // A block holds lines parted by line separators.
        std::vector<ScreenFontRun> runs;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // Text without a colour of its own is drawn in the palette's text colour.
            const QColor c = format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : plain;
            const TColor color = RGB(c.red(), c.green(), c.blue());
            // The format may set only some font attributes; the others come from the edit's font.
            // A font sized in points reports a pixel size of -1, so QFontInfo is asked for the
            // size in use.
            const QFont font = format.font().resolve(edit->font());
            const int pixelSize = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
            const QStringList pieces = fragment.text().split(QChar::LineSeparator);
            for (qsizetype i = 0; i < pieces.size(); ++i) {
                // Every separator ends a line: "ab", separator, "cd" splits in two, and at the
                // second piece the line holding "ab" is stored and an empty one started for "cd".
                if (i > 0) lines.push_back(std::exchange(runs, {}));
                if (pieces[i].isEmpty()) continue;
                const std::string text = pieces[i].toStdString();
                // Neighbours alike in colour and size become one run, so a change of another
                // attribute, such as bold, does not split the text.
                if (!runs.empty() && runs.back().color == color && runs.back().pixelSize == pixelSize)
                    runs.back().text += text;
                else runs.push_back(ScreenFontRun{text, color, pixelSize});
            }
        }
        lines.push_back(std::move(runs));
    }
    return lines;
}

// Built on screenFontRuns, with runs joined again once the size is dropped: a red "a" of 12 pixels
// and a red "b" of 16 become one red "ab".
std::vector<std::vector<ScreenRun>> screenRuns(const TControl& richEdit) {
    std::vector<std::vector<ScreenRun>> lines;
    for (const auto& fontRuns : screenFontRuns(richEdit)) {
        std::vector<ScreenRun> runs;
        for (const ScreenFontRun& run : fontRuns) {
            if (!runs.empty() && runs.back().color == run.color) runs.back().text += run.text;
            else runs.push_back(ScreenRun{run.text, run.color});
        }
        lines.push_back(std::move(runs));
    }
    return lines;
}

// The point counts from the corner of the client widget, which also receives the events. A press
// may destroy that widget, and then no release follows.
void clickAt(TControl* target, int x, int y) {
    QPointer<QWidget> widget(HostOf(*target).Client());
    SendMouse(widget, QEvent::MouseButtonPress, QPoint(x, y));
    if (widget) SendMouse(widget, QEvent::MouseButtonRelease, QPoint(x, y));
}

void doubleClickAt(TControl* target, int x, int y) {
    QPointer<QWidget> widget(HostOf(*target).Client());
    SendMouse(widget, QEvent::MouseButtonPress, QPoint(x, y));
    if (widget) SendMouse(widget, QEvent::MouseButtonRelease, QPoint(x, y));
    // Qt reports the second press of a double click as MouseButtonDblClick in place of a
    // MouseButtonPress, so the order is press, release, double click, release.
    if (widget) SendMouse(widget, QEvent::MouseButtonDblClick, QPoint(x, y));
    if (widget) SendMouse(widget, QEvent::MouseButtonRelease, QPoint(x, y));
}

}  // namespace Script
