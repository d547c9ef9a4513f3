/*
 * Translates between Qt and the controls: small converters take text, colours, shift states and
 * cursors, and EventBridge takes events. A host gives its widget one bridge, which may watch
 * further widgets of the same control. The filter passes events to Dispatch under Guarded, and
 * from there mouse and key events go to handlers of their own. Some events are handed back to the
 * widget in the middle of this, with replaying_ set so that the filter lets them through. The
 * bridges share one pending pop-up, noted at a context menu request and opened at the right
 * button's release.
 */
#include "platform/forms/WidgetHost.h"

#include "platform/graphics/CanvasImpl.h"

#include "platform/forms/Application.h"
#include "platform/forms/CursorPos.h"
#include "platform/forms/Form.h"
#include "platform/forms/KeyTranslation.h"
#include "platform/forms/PendingPopupMenu.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/system/text/CodePage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QToolTip>
#include <QWheelEvent>
#include <map>
#include <utility>

namespace Platform::Forms {

QString ToQt(const AnsiString& text) { return QString::fromStdString(Platform::ToUtf8(text.str())); }

QString ToQt(const AnsiString& text, int codePage) {
    return codePage != 0 ? QString::fromStdString(Platform::ToUtf8(text.str(), codePage)) : ToQt(text);
}

AnsiString FromQt(const QString& text) { return AnsiString(Platform::FromUtf8(text.toStdString())); }

QColor ToQColor(TColor color) { return Platform::Graphics::ToQColor(color); }

// Both arguments are sets, so Ctrl with the left and right buttons held gives ssCtrl, ssLeft and
// ssRight together. The key handlers pass Qt::NoButton and get modifiers only.
TShiftState ShiftFromQt(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
    TShiftState shift;
    if (modifiers & Qt::ShiftModifier) shift << ssShift;
    if (modifiers & Qt::ControlModifier) shift << ssCtrl;
    if (modifiers & Qt::AltModifier) shift << ssAlt;
    if (buttons & Qt::LeftButton) shift << ssLeft;
    if (buttons & Qt::RightButton) shift << ssRight;
    if (buttons & Qt::MiddleButton) shift << ssMiddle;
    return shift;
}

Qt::CursorShape CursorShapeOf(TCursor cursor) {
    switch (cursor) {
    case crNone: return Qt::BlankCursor;
    case crCross: return Qt::CrossCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crSizeNESW: return Qt::SizeBDiagCursor;
    case crSizeNS: return Qt::SizeVerCursor;
    case crSizeNWSE: return Qt::SizeFDiagCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case crUpArrow: return Qt::UpArrowCursor;
    case crHourGlass:
    case crSQLWait: return Qt::WaitCursor;
    case crDrag:
    case crMultiDrag: return Qt::DragCopyCursor;
    case crNoDrop:
    case crNo: return Qt::ForbiddenCursor;
    case crHSplit: return Qt::SplitHCursor;
    case crVSplit: return Qt::SplitVCursor;
    case crAppStart: return Qt::BusyCursor;
    case crHelp: return Qt::WhatsThisCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    case crSizeAll: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor;
    }
}

namespace {

// The map is built at the first call, so a cursor registered while other globals are still being
// initialized finds it ready.
std::map<TCursor, QCursor>& CustomCursors() {
    static std::map<TCursor, QCursor> cursors;
    return cursors;
}

}  // namespace

// A registered cursor wins over the built-in shape of the same id; an id known to neither gets the
// arrow.
QCursor CursorOf(TCursor cursor) {
    if (auto it = CustomCursors().find(cursor); it != CustomCursors().end()) return it->second;
    return QCursor(CursorShapeOf(cursor));
}

void RegisterCursor(TCursor id, const QCursor& cursor) { CustomCursors()[id] = cursor; }

namespace {

TMouseButton ButtonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    default: return mbLeft;
    }
}

}  // namespace

EventBridge::PendingPopup EventBridge::pendingPopup;
bool EventBridge::rightButtonHeld = false;

namespace {
// Set by DropPendingPopupMenu during a right release; the next right press
// starts afresh.
bool pendingPopupDropped = false;
}  // namespace

// The menu stays noted here; ShowPendingPopup later clears both the note and this flag, and opens
// nothing.
void DropPendingPopupMenu() { pendingPopupDropped = true; }

// Guarded calls this inside its catch block, so the exception is still the current one while
// HandleException runs. The function is noexcept: without the catch below, a second exception
// would end the program.
void ReportEventException(TObject* sender) noexcept {
    try {
        Application->HandleException(sender);
    } catch (...) {
        // The box itself failed; nothing more can be shown.
    }
}

// True keeps the event from the widget, false lets the widget have it. When a handler throws,
// result is still false, so the widget gets the event all the same.
bool EventBridge::eventFilter(QObject* watched, QEvent* event) {
    if (replaying_ || control_->Destroying()) return false;
    bool result = false;
    Guarded(control_, [&] { result = Dispatch(watched, event); });
    return result;
}

bool EventBridge::Dispatch(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return HandleMouse(widget, event);
    case QEvent::Wheel: {
        auto* we = static_cast<QWheelEvent*>(event);
        const int delta = we->angleDelta().y();
        // A purely horizontal turn has no vertical delta and is left to the widget.
        if (delta == 0) return false;
        const QPoint global = we->globalPosition().toPoint();
        NoteCursorAt(global.x(), global.y());
        // The control gets client coordinates, whichever of its watched widgets the wheel event
        // came to.
        const QPoint at = HostOf(*control_).Client()->mapFromGlobal(global);
        const bool handled =
            control_->MouseWheel(ShiftFromQt(we->modifiers(), we->buttons()), delta, TPoint(at.x(), at.y()));
        if (handled) we->accept();
        return handled;
    }
    case QEvent::ContextMenu: {
        auto* handler = GetPopupMenuHandler();
        if (!handler) return false;
        auto* ce = static_cast<QContextMenuEvent*>(event);
        if (!control_->PopupMenu) {
            // A control with a menu of its own by nature (an edit's) shows
            // it; any other passes the request on to its parent, windowed or
            // not, up to the first with a pop-up menu, as the class library's
            // controls do.
            ce->accept();
            // The event is accepted beforehand and a widget without a menu ignores it, so one that
            // is still accepted afterwards was served by the widget itself.
            replaying_ = true;
            QApplication::sendEvent(watched, event);
            replaying_ = false;
            if (ce->isAccepted() || control_->Destroying()) return true;
        }
        // The search starts at the control itself, which ends it at once if it has a menu. If
        // nobody up to the top has one, the request is used up without a menu.
        TControl* owner = control_;
        while (owner && !owner->PopupMenu) owner = owner->GetParent();
        if (!owner) return true;
        ce->accept();
        if (ce->reason() == QContextMenuEvent::Mouse && rightButtonHeld) {
            // Asked for at the press: the menu opens at the release, after
            // the release has reached the control under the mouse.
            pendingPopup = {owner->PopupMenu, owner, HostOf(*owner).Widget()};
            return true;
        }
        // A request from the keyboard, or one from the mouse that comes after the release, has no
        // release to wait for and opens at once.
        const QPoint at = ce->globalPos();
        handler(owner->PopupMenu, owner, at.x(), at.y());
        return true;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return HandleKey(watched, event);
    case QEvent::ShortcutOverride: {
        // A key that a menu item takes is kept from Qt's own shortcuts (the
        // menu bar's access keys), so that it arrives as a key press.
        auto* win = dynamic_cast<TWinControl*>(control_);
        auto* shortCuts = GetShortCutHandler();
        auto* ke = static_cast<QKeyEvent*>(event);
        const WORD key = VirtualKeyOf(*ke);
        // TranslateKey calls the same handler with true when the key press itself arrives.
        if (!win || !shortCuts || key == 0 || !shortCuts(win, key, ShiftFromQt(ke->modifiers(), Qt::NoButton), false))
            return false;
        event->accept();
        return true;
    }
    case QEvent::FocusIn: {
        // Enter and exit follow the form's focused control, whatever the
        // reason the focus came; leaving the window moves nothing.
        auto* win = dynamic_cast<TWinControl*>(control_);
        // Focus that comes back from a closed pop-up is no move between controls, so the form is
        // not told.
        if (!win || static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason) return false;
        if (TForm* form = control_->ParentForm()) form->FocusMovedTo(win);
        return false;
    }
    case QEvent::Resize:
        // A form's client area may pass through this filter too; only a resize of the control's
        // own widget counts.
        if (widget == HostOf(*control_).Widget()) {
            // The children are aligned first, so that whatever ReportSize runs finds them in their
            // new places.
            if (auto* win = dynamic_cast<TWinControl*>(control_)) win->AlignControls();
            control_->ReportSize();
        }
        // An MDI child is told of resizes as well as moves, and both are taken from its outer
        // widget.
        [[fallthrough]];
    case QEvent::Move:
        if (auto* form = dynamic_cast<TForm*>(control_); form && form->FormStyle == fsMDIChild &&
                                                           widget == HostOf(*form).Outer())
            form->MdiChildPlaced();
        return false;
    case QEvent::Close:
        if (auto* form = dynamic_cast<TForm*>(control_)) {
            // The window system asks; the form decides through its close rules.
            event->ignore();
            form->Close();
            // True also when the form stays open, so that the widget does not act on the close
            // request itself.
            return true;
        }
        return false;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        // Qt passes activation on to child widgets, so the test keeps a watched client area from
        // telling the form a second time.
        if (auto* form = dynamic_cast<TForm*>(control_); form && widget == HostOf(*form).Widget())
            form->WindowActivated(event->type() == QEvent::WindowActivate);
        return false;
    case QEvent::ToolTip: {
        // The short hint (before a "|") shows for the application's pause.
        const AnsiString hint = control_->GetHint();
        // Positions count from 1 and 0 means no bar. "Save|Saves the file" has its bar at 5 and
        // shows "Save"; a hint that begins with the bar has an empty short part and shows nothing.
        const int bar = hint.Pos("|");
        const AnsiString shortHint = bar > 0 ? hint.SubString(1, bar - 1) : hint;
        if (control_->GetShowHint() && Application->ShowHint && !shortHint.IsEmpty())
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), ToQt(shortHint), widget, QRect(),
                               Application->HintHidePause);
        else
            QToolTip::hideText();
        // Handled in both cases, so the widget shows no tip of its own.
        return true;
    }
    case QEvent::Show:
    case QEvent::Paint:
        // The font is brought up to date before the widget draws; the false below then lets the
        // show or paint go ahead.
        control_->SyncFont();
        if (auto* form = dynamic_cast<TForm*>(control_);
            form && event->type() == QEvent::Paint && widget == HostOf(*form).Client())
            form->SchedulePaint();
        return false;
    default:
        return false;
    }
}

void EventBridge::ShowPendingPopup(const QPoint& global) {
    // Copied and cleared before the handler runs, so that a right press during the menu can note a
    // new one without this call wiping it.
    const PendingPopup popup = pendingPopup;
    pendingPopup = {};
    if (std::exchange(pendingPopupDropped, false)) return;
    auto* handler = GetPopupMenuHandler();
    // OnMouseUp has run since the menu was noted and may have changed or freed things. The widget
    // is a QPointer that turns null when the widget goes, so it is tested before the plain control
    // pointer is followed.
    if (!popup.widget || !popup.control || popup.control->Destroying() || popup.control->PopupMenu != popup.menu ||
        !handler)
        return;
    handler(popup.menu, popup.control, global.x(), global.y());
}

bool EventBridge::HandleMouse(QWidget* widget, QEvent* event) {
    auto* me = static_cast<QMouseEvent*>(event);
    const QPoint pos = me->position().toPoint();
    const QPoint global = me->globalPosition().toPoint();
    NoteCursorAt(global.x(), global.y());
    TShiftState shift = ShiftFromQt(me->modifiers(), me->buttons());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (me->button() == Qt::RightButton) {
            pendingPopup = {};
            pendingPopupDropped = false;
            rightButtonHeld = true;
        }
        if (me->button() == Qt::LeftButton) pressedInside_ = true;
        // The replay is the widget's one delivery of this press: the return value below is then
        // true, and Qt does not deliver it again.
        if (pressReachesWidgetFirst) {
            replaying_ = true;
            QApplication::sendEvent(widget, event);
            replaying_ = false;
            if (control_->Destroying()) return true;
        }
        control_->MouseDown(ButtonOf(me->button()), shift, pos.x(), pos.y());
        return pressReachesWidgetFirst;
    case QEvent::MouseButtonDblClick:
        // Cleared so that the second release makes no further click. With synthesized clicks a
        // left double click gives MouseDown, Click, MouseUp, DblClick, MouseDown with ssDouble,
        // MouseUp.
        pressedInside_ = false;
        control_->DblClick();
        if (control_->Destroying()) return true;
        control_->MouseDown(ButtonOf(me->button()), shift << ssDouble, pos.x(), pos.y());
        return false;
    case QEvent::MouseButtonRelease: {
        // The released button is no longer in buttons(); the class library
        // reports it in the shift state of the release.
        const bool click = me->button() == Qt::LeftButton && pressedInside_ && widget->rect().contains(pos);
        // Qt sends the release to the widget that was pressed even when the mouse has left it. The
        // test against the widget's rectangle above therefore makes a press that is dragged out
        // and let go no click.
        if (me->button() == Qt::LeftButton) pressedInside_ = false;
        if (click && synthesizeClick) {
            control_->Click();
            if (control_->Destroying()) return true;
        }
        // Cleared before MouseUp, so that a menu request made while its handler runs opens at once
        // and does not wait for a release that has already come.
        if (me->button() == Qt::RightButton) rightButtonHeld = false;
        control_->MouseUp(ButtonOf(me->button()), shift, pos.x(), pos.y());
        if (me->button() == Qt::RightButton) ShowPendingPopup(global);
        return false;
    }
    default:
        control_->MouseMove(shift, pos.x(), pos.y());
        return false;
    }
}

// A control that is no window control has no key handlers, so its widget keeps the key.
bool EventBridge::HandleKey(QObject* watched, QEvent* event) {
    auto* win = dynamic_cast<TWinControl*>(control_);
    if (!win) return false;
    if (TranslateKey(watched, static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    // The widget gets the key here, and a key it leaves unused goes no
    // further: the parent control and the form see keys only through key
    // preview, as in the class library.
    replaying_ = true;
    // Calling event directly goes round QApplication, which would offer an ignored key to the
    // parent widgets. While replaying_ is set, other events the key sets off on this control's
    // watched widgets pass unfiltered too.
    static_cast<QObject*>(watched)->event(event);
    replaying_ = false;
    event->accept();
    return true;
}

// True means the key is used up and the widget gets no more of it. A press goes through menu
// shortcuts, the form's dialog keys, KeyDown and KeyPress in that order, and each can end it.
// HandleKey has already checked that the control is a TWinControl, which the cast relies on.
bool EventBridge::TranslateKey(QObject* watched, QKeyEvent* ke) {
    auto* win = static_cast<TWinControl*>(control_);
    const TShiftState shift = ShiftFromQt(ke->modifiers(), Qt::NoButton);
    WORD key = VirtualKeyOf(*ke);
    if (ke->type() == QEvent::KeyRelease) {
        // A held key can send releases between its repeated presses. Only the last, real release
        // counts, so OnKeyDown repeats while OnKeyUp comes once.
        if (ke->isAutoRepeat()) return false;
        // A release whose press went elsewhere (the Enter that chose an item
        // of a pop-up menu, the key that opened this window) is no key of
        // this control's: its OnKeyUp would act on a key it never had.
        if (keysDown_.erase(key) == 0) return false;
        return key != 0 && win->KeyUp(key, shift);
    }
    // Noted before anything can use up the press, so that its release still reaches KeyUp after a
    // shortcut or a handler took the key.
    keysDown_.insert(key);
    // Menu shortcuts come first, as in the class library.
    if (auto* shortCuts = GetShortCutHandler(); key != 0 && shortCuts && shortCuts(win, key, shift, true)) return true;
    // The shortcut may have set off the end of this control; true keeps the key from a widget that
    // is going too.
    if (control_->Destroying()) return true;
    // Enter is offered to the form only if the control does not want it for itself; Escape is
    // offered whatever the control wants.
    if ((key == VK_RETURN && !win->WantsReturnKey()) || key == VK_ESCAPE) {
        if (TForm* form = control_->ParentForm(); form && form->DialogKey(key, win)) return true;
    }
    if (key != 0 && win->KeyDown(key, shift)) return true;
    if (control_->Destroying()) return true;
    const std::string bytes = Platform::FromUtf8(ke->text().toStdString());
    // A key without text, such as an arrow, or with text of several bytes has no single char for
    // KeyPress. The widget gets it as it came.
    if (bytes.size() != 1) return false;
    char ch = bytes[0];
    const char typed = ch;
    if (win->KeyPress(ch)) return true;
    if (ch == typed) return false;
    // A handler replaced the character: the widget gets the new one instead.
    QKeyEvent replaced(QEvent::KeyPress, 0, ke->modifiers(), ToQt(AnsiString(ch)));
    replaying_ = true;
    static_cast<QObject*>(watched)->event(&replaced);
    replaying_ = false;
    // The widget has had the replacement, and true keeps the original from following. If a handler
    // turns a comma into a point, only the point is typed.
    return true;
}

WidgetHost::WidgetHost(QWidget* widget) : widget_(widget) {}

// Qt deletes a widget along with its parent, so this one may be gone already; the QPointer is then
// null and nothing is deleted twice.
WidgetHost::~WidgetHost() {
    if (widget_) delete widget_.data();
}

namespace {
constexpr const char* kControlProperty = "wqControl";
}

// A widget without the property gives an empty QVariant, and so null.
TControl* ControlOfWidget(const QWidget* widget) {
    return widget ? static_cast<TControl*>(widget->property(kControlProperty).value<void*>()) : nullptr;
}

void WidgetHost::Attach(TControl* control) {
    control_ = control;
    // The pointer is stored as a TControl*, the very type ControlOfWidget casts back to. A void*
    // made from a derived type need not hold the same address.
    widget_->setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(control)));
    // The widget is the bridge's Qt parent and deletes it, so the host never does.
    bridge_ = new EventBridge(control, widget_);
    Watch(widget_);
}

void WidgetHost::Watch(QWidget* widget) {
    widget->installEventFilter(bridge_);
    // Without tracking, Qt reports mouse moves only while a button is down.
    widget->setMouseTracking(true);
    // Qt would otherwise pass an ignored mouse event on to the parent widget, and the parent
    // control would report it as its own.
    widget->setAttribute(Qt::WA_NoMousePropagation);
}

QRect WidgetHost::Bounds() const { return Outer()->geometry(); }

void WidgetHost::SetBounds(const QRect& bounds) { Outer()->setGeometry(bounds); }

QSize WidgetHost::ClientSize() const { return Client()->size(); }

void WidgetHost::SetClientSize(const QSize& size) {
    const QSize outer = Outer()->size();
    const QSize inner = ClientSize();
    // The difference between outer and inner size is kept. With 320x240 outside and 312x206
    // inside, a client size of 400x300 makes the outside 408x334.
    Outer()->resize(outer + (size - inner));
}

// The caller owns the host, and the host deletes the widget.
WidgetHost* MakeHost(QWidget* widget) { return new WidgetHost(widget); }

}  // namespace Platform::Forms
