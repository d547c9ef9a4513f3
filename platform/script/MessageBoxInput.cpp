/*
 * Looks at and answers the QMessageBox that is the active modal widget. shownMessageBox copies its
 * size, place, texts and detail state into a plain record that stays valid after the box has gone,
 * while the other calls click its details button or reject it. Each call finds the box anew.
 */
#include "platform/script/MessageBoxInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTextEdit>

namespace Script {
namespace {

QMessageBox* ShownBox() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }

// The box's own button that shows and hides its detail area: the only one
// of its buttons that acts without answering.
QAbstractButton* DetailsButton(QMessageBox* box) {
    for (QAbstractButton* button : box->buttons())
        if (box->buttonRole(button) == QMessageBox::ActionRole) return button;
    return nullptr;
}

}  // namespace

ShownMessageBox shownMessageBox() {
    ShownMessageBox seen;
    QMessageBox* box = ShownBox();
    // Without a visible box the record goes back as it was constructed.
    if (!box || !box->isVisible()) return seen;
    seen.shown = true;
    const QRect frame = box->frameGeometry();
    seen.width = frame.width();
    seen.height = frame.height();
    if (const QScreen* screen = box->screen()) {
        const QRect room = screen->availableGeometry();
        seen.screenWidth = room.width();
        seen.screenHeight = room.height();
        seen.onScreen = room.contains(frame);
        // Button positions are relative to their parent, so they are mapped to global coordinates,
        // those of the screen's area.
        for (const QAbstractButton* button : box->buttons())
            if (button->isVisible() && !room.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())))
                seen.onScreen = false;
    }
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    // The text fits if the label is wide enough and, when it wraps, tall enough at its present
    // width: text needing 60 pixels in a label 40 high does not fit.
    seen.textWithin = label && label->minimumSizeHint().width() <= label->width() &&
                      (!label->hasHeightForWidth() || label->heightForWidth(label->width()) <= label->height());
    // Zero-width spaces only allow line breaks and cannot be seen, so they are taken out of the
    // copy.
    if (label) seen.text = QString(label->text()).remove(QChar(u'\u200B')).toStdString();
    seen.details = box->detailedText().toStdString();
    if (const auto* details = box->findChild<QTextEdit*>()) seen.detailsShown = details->isVisible();
    return seen;
}

bool showMessageBoxDetails() {
    QMessageBox* box = ShownBox();
    QAbstractButton* button = box ? DetailsButton(box) : nullptr;
    if (!button) return false;
    button->click();
    return true;
}

void closeMessageBox() {
    if (QMessageBox* box = ShownBox()) box->reject();
}

}  // namespace Script
