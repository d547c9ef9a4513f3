/*
 * Plays the user at the QFileDialog that is the active modal widget, sending key events to its
 * name field and reading its button box. Every function looks the dialog up anew, so no state is
 * kept between calls. Typed characters are handled before typeInFileDialog returns, while Enter
 * waits in the event queue until the event loop runs.
 */
#include "platform/script/FileDialogInput.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace Script {
namespace {

QFileDialog* ShownDialog() { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); }

// Finds the field by the object name it has in Qt's own dialog; without that child the result is
// null and the callers do nothing.
QLineEdit* NameField(QFileDialog* dialog) {
    return dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
}

QPushButton* AcceptButton(QFileDialog* dialog) {
    const auto* buttons = dialog ? dialog->findChild<QDialogButtonBox*>() : nullptr;
    if (!buttons) return nullptr;
    return buttons->button(dialog->acceptMode() == QFileDialog::AcceptOpen ? QDialogButtonBox::Open
                                                                           : QDialogButtonBox::Save);
}

// sendEvent returns once the event is handled, so both events can live on the stack.
void SendKey(QWidget* widget, int qtKey, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

}  // namespace

bool fileDialogShown() { return ShownDialog() != nullptr; }

void typeInFileDialog(const std::string& utf8, bool windowActive) {
    QFileDialog* dialog = ShownDialog();
    QLineEdit* field = NameField(dialog);
    if (!field) return;
    for (const QChar c : QString::fromStdString(utf8)) {
        // Looked at again for every character, since handling the previous key may have moved the
        // activation or the focus.
        if (!windowActive) {
            if (QApplication::activeWindow()) QApplication::setActiveWindow(nullptr);
        } else if (!field->hasFocus()) {
            QApplication::setActiveWindow(dialog);
            field->setFocus(Qt::ShortcutFocusReason);
        }
        const char16_t upper = c.toUpper().unicode();
        // Both cases of a letter share one key code and differ in the text: 'b' gives Key_A + 1,
        // which is Key_B, with the text "b".
        const int qtKey = upper >= u'A' && upper <= u'Z' ? Qt::Key_A + (upper - u'A') : c.unicode();
        SendKey(field, qtKey, QString(c));
    }
}

void pressEnterInFileDialog() {
    // Queued as a user's key is: a box that the key brings up runs its own
    // loop after the caller has returned.
    QLineEdit* field = NameField(ShownDialog());
    if (!field) return;
    // The event queue owns posted events and deletes them, so they must come from the heap.
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(field, new QKeyEvent(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")));
}

bool fileDialogCanAccept() {
    const QPushButton* button = AcceptButton(ShownDialog());
    return button && button->isEnabled();
}

std::string fileDialogAcceptText() {
    const QPushButton* button = AcceptButton(ShownDialog());
    return button ? button->text().toStdString() : std::string();
}

std::string fileDialogCancelText() {
    const QFileDialog* dialog = ShownDialog();
    const auto* buttons = dialog ? dialog->findChild<QDialogButtonBox*>() : nullptr;
    const QPushButton* button = buttons ? buttons->button(QDialogButtonBox::Cancel) : nullptr;
    return button ? button->text().toStdString() : std::string();
}

void cancelFileDialog() {
    // Boxes over the dialog are closed from the top down until the dialog itself has been
    // rejected. A window that is still on top after being asked to close ends the loop, which
    // would otherwise spin on it forever.
    while (QWidget* top = QApplication::activeModalWidget()) {
        const bool fileDialog = qobject_cast<QFileDialog*>(top) != nullptr;
        if (auto* dialog = qobject_cast<QDialog*>(top))
            dialog->reject();
        else
            top->close();
        if (fileDialog || QApplication::activeModalWidget() == top) return;
    }
}

}  // namespace Script
