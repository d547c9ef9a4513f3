#include "platform/forms/ModalReturn.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace Platform::Forms {
namespace {

// Whether a modal window other than the window's own modal owner keeps the
// user from it.
bool Blocked(const QWidget& window) {
    const QWindow* modal = QGuiApplication::modalWindow();
    const QWindow* handle = window.windowHandle();
    return modal && modal != handle && !(handle && modal->isAncestorOf(handle, QWindow::IncludeTransients));
}

bool CanTakeTheKeys(const QWidget* window) { return window && window->isVisible() && !Blocked(*window); }

// A modal window that is up, and where the keys were as it came.
struct OpenModal {
    QPointer<QWidget> modal;
    QPointer<QWidget> window;
    QPointer<QWidget> control;
};

class ModalWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::WindowActivate) handedBack_ = nullptr;
        // A window minimised or restored by the window system comes and
        // goes spontaneously: it neither opens nor closes.
        if ((type != QEvent::Show && type != QEvent::Hide) || event->spontaneous() || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!widget->isWindow() || !widget->isModal()) return false;
        if (type == QEvent::Show) Opened(widget);
        else Closed(widget);
        return false;
    }

private:
    std::vector<OpenModal> open_;
    // The window given the keys back as a modal window closed, until the
    // window system has made a window active.
    QPointer<QWidget> handedBack_;

    void Forget(const QWidget* modal) {
        std::erase_if(open_, [modal](const OpenModal& o) { return o.modal.isNull() || o.modal == modal; });
    }

    // Called before the window system shows the modal window, so the
    // active window is still the one it covers; unless a modal window closed
    // a moment ago (a box shown as a dialog's OK closes it) and the keys are
    // still on their way back from it.
    void Opened(QWidget* modal) {
        Forget(modal);
        QWidget* window = QApplication::activeWindow();
        if (!window || !window->isVisible()) window = handedBack_;
        if (window == modal) window = nullptr;
        open_.push_back({modal, window, window ? window->focusWidget() : nullptr});
    }

    void Closed(QWidget* modal) {
        const auto it = std::find_if(open_.begin(), open_.end(), [modal](const OpenModal& o) { return o.modal == modal; });
        if (it == open_.end()) return;
        const OpenModal was = *it;
        Forget(modal);
        // A window hidden or blocked meanwhile gets nothing; the modal window
        // still up under this one gets the keys then (a box shown as its form
        // opened came before the form held the keys).
        QWidget* window = was.window;
        if (!CanTakeTheKeys(window)) window = QApplication::activeModalWidget();
        if (!CanTakeTheKeys(window)) return;
        // The control that held the keys takes them again while it can (also
        // when it was disabled meanwhile and Qt moved the window's keys on);
        // else the window's own focus goes on holding them.
        const QWidget* control = was.control;
        const bool controlCan = control && control->window() == window && control->isVisible() &&
                                control->isEnabled() && control->focusPolicy() != Qt::NoFocus;
        window->activateWindow();
        if (controlCan) was.control->setFocus(Qt::ActiveWindowFocusReason);
        handedBack_ = window;
    }
};

}  // namespace

void ReturnKeysAfterModalWindows() {
    // The watch goes with the application object it watches.
    static QPointer<ModalWatch> watch;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || watch) return;
    watch = new ModalWatch(app);
    app->installEventFilter(watch);
}

}  // namespace Platform::Forms
