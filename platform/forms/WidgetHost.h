#pragma once
// The Qt side of a control: the widget it wraps and the bridge that turns the
// widget's events into the control's events. Only the layer's .cpp files
// include this header.
#include "platform/forms/Control.h"

#include <QCursor>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <set>

namespace Platform::Forms {

QString ToQt(const AnsiString& text);
// Text in the given code page; 0 is the current one.
QString ToQt(const AnsiString& text, int codePage);
AnsiString FromQt(const QString& text);
QColor ToQColor(TColor color);
TShiftState ShiftFromQt(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
Qt::CursorShape CursorShapeOf(TCursor cursor);
// The cursor for an id, the program's own ones included.
QCursor CursorOf(TCursor cursor);
void RegisterCursor(TCursor id, const QCursor& cursor);

// Forwards the widget's input to its control.
class EventBridge : public QObject {
public:
    EventBridge(TControl* control, QObject* parent) : QObject(parent), control_(control) {}
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Shows the control's font on its widget now, as its next paint would
    // (for a test that measures what the widget shows).
    static void ShowFontNow(TControl& control) { control.SyncFont(); }
    // Whether a press and release inside the widget make a click; widgets
    // with a clicked signal of their own (buttons) turn it off.
    bool synthesizeClick = true;
    // Whether the widget handles a button press before the control's
    // OnMouseDown runs, so that the handler sees the caret where the press
    // put it (text boxes).
    bool pressReachesWidgetFirst = false;

private:
    // A pop-up menu that a right press asked for. As in the class library it
    // opens at the release, once the control under the mouse has had its
    // OnMouseUp (the release goes to the control pressed, maybe a child of
    // the one whose menu it is).
    struct PendingPopup {
        TPopupMenu* menu = nullptr;
        TControl* control = nullptr;
        QPointer<QWidget> widget;
    };
    static PendingPopup pendingPopup;
    // Between a right press and its release, as the controls saw them.
    static bool rightButtonHeld;
    static void ShowPendingPopup(const QPoint& global);

    bool Dispatch(QObject* watched, QEvent* event);
    bool HandleMouse(QWidget* widget, QEvent* event);
    bool HandleKey(QObject* watched, QEvent* event);
    bool TranslateKey(QObject* watched, QKeyEvent* event);
    TControl* control_;
    bool pressedInside_ = false;
    bool replaying_ = false;
    // Keys pressed while this control had them and not yet released.
    std::set<WORD> keysDown_;
};

class WidgetHost {
public:
    explicit WidgetHost(QWidget* widget);
    virtual ~WidgetHost();
    WidgetHost(const WidgetHost&) = delete;
    WidgetHost& operator=(const WidgetHost&) = delete;

    // Connects the widget's events to the control; done by TControl.
    void Attach(TControl* control);

    // The control's own widget.
    QWidget* Widget() const { return widget_; }
    // The widget placed in the parent's client area (a form's window or its
    // MDI sub-window).
    virtual QWidget* Outer() const { return widget_; }
    // Where child controls go.
    virtual QWidget* Client() const { return widget_; }
    // Forms are windows of their own, never placed on their owner.
    virtual bool IsWindow() const { return false; }
    // Watches another widget of the same control (a form's client area).
    void Watch(QWidget* widget);

    virtual QRect Bounds() const;
    virtual void SetBounds(const QRect& bounds);
    virtual QSize ClientSize() const;
    virtual void SetClientSize(const QSize& size);

    EventBridge* Bridge() const { return bridge_; }

protected:
    TControl* control_ = nullptr;

private:
    QPointer<QWidget> widget_;
    EventBridge* bridge_ = nullptr;
};

WidgetHost* MakeHost(QWidget* widget);

// The control whose own widget this is; null for any other widget.
TControl* ControlOfWidget(const QWidget* widget);

// Runs an event handler from the window system's side. An exception must not
// unwind through Qt: it goes to Application->HandleException (the standard
// box), as the class library's message loop does.
void ReportEventException(TObject* sender) noexcept;
template <class F>
void Guarded(TObject* sender, F&& handler) noexcept {
    try {
        handler();
    } catch (...) {
        ReportEventException(sender);
    }
}

}  // namespace Platform::Forms
