#include "platform/script/MessageBoxInput.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

namespace Script {
namespace {

QMessageBox* ShownBox() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }

}  // namespace

ShownMessageBox shownMessageBox() {
    ShownMessageBox seen;
    QMessageBox* box = ShownBox();
    if (!box || !box->isVisible()) return seen;
    seen.shown = true;
    const QRect frame = box->frameGeometry();
    seen.width = frame.width();
    seen.height = frame.height();
    if (const QScreen* screen = box->screen()) {
        seen.screenWidth = screen->availableGeometry().width();
        seen.screenHeight = screen->availableGeometry().height();
    }
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    seen.textWithin = label && label->minimumSizeHint().width() <= label->width() &&
                      (!label->hasHeightForWidth() || label->heightForWidth(label->width()) <= label->height());
    return seen;
}

void closeMessageBox() {
    if (QMessageBox* box = ShownBox()) box->reject();
}

}  // namespace Script
