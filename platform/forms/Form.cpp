#include "platform/forms/Form.h"

#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/FormHost.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/forms/ModalDriver.h"
#include "platform/graphics/Canvas.h"
#include "platform/system/types/SysErrors.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <vector>

using Platform::Forms::FormHost;

namespace {
Platform::Forms::MdiChildActivatedHook mdiChildActivatedHook = nullptr;
// The program's active form as the class library's screen keeps it: only
// another form taking the activation changes it.
TForm* activeForm = nullptr;

// The frame that MDI children go to: the main form when it is a frame,
// else the first frame that exists.
TForm* MdiFrame() {
    if (TForm* main = Application->MainForm; main && main->FormStyle == fsMDIForm) return main;
    for (int i = 0; i < Screen->FormCount; ++i)
        if (Screen->Forms[i]->FormStyle == fsMDIForm) return Screen->Forms[i];
    return nullptr;
}
// The windows of forms shown as notices (ShowNoActivate): they stay above
// every window raised after them.
std::vector<QPointer<QWidget>>& NoticeWindows() {
    static std::vector<QPointer<QWidget>> windows;
    return windows;
}

void RaiseWindow(QWidget* w, bool activate = true) {
    // The headless platform cannot raise windows and says so each time.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        w->raise();
        // The forms it owns stay above it, as the window system keeps them
        // whether or not a window manager runs.
        for (QWidget* owned : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (owned->isWindow() && owned->isVisible() && dynamic_cast<TForm*>(Platform::Forms::ControlOfWidget(owned)))
                owned->raise();
        auto& notices = NoticeWindows();
        std::erase_if(notices, [](const QPointer<QWidget>& notice) { return notice.isNull(); });
        for (const QPointer<QWidget>& notice : notices)
            if (notice != w && notice->isVisible()) notice->raise();
    }
    if (activate) w->activateWindow();
}
}  // namespace

namespace Platform::Forms {
void SetMdiChildActivatedHook(MdiChildActivatedHook hook) { mdiChildActivatedHook = hook; }
}  // namespace Platform::Forms

namespace {
// MDI children from the most recently active to the least, as the class
// library orders them.
std::vector<TForm*> MdiChildrenOf(QMdiArea* area) {
    std::vector<TForm*> list;
    if (!area) return list;
    const auto subs = area->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = subs.rbegin(); it != subs.rend(); ++it)
        if (TForm* f = FormHost::FormOfSubWindow(*it); f && !f->Destroying()) list.push_back(f);
    return list;
}
}  // namespace

TForm::TForm(TComponent* owner) : TWinControl(owner, new FormHost) {
    Screen->AddForm(this);
    HostOf(*this).Watch(Host().Client());
    // A click on the form's own surface leaves the keys with its control; a
    // click in an MDI child gives them to the child (below).
    BecomeContainer();
}

TForm::~TForm() {
    MarkDestroying();
    SetMenu(nullptr);
    if (QMdiSubWindow* sub = Host().SubWindow()) {
        // The sub-window outlives this object by a moment and sends signals.
        Host().ForgetForm();
        if (TForm* frame = FormHost::FormOfArea(sub->mdiArea()); frame && !frame->Destroying())
            frame->MdiActivationChanged();
    }
    // MDI children are windows inside this one: they go first, whoever owns them.
    for (TForm* child : MdiChildrenOf(Host().MdiArea())) child->Free();
    if (modalLoop_) static_cast<QEventLoop*>(modalLoop_)->quit();
    if (activeForm == this) activeForm = nullptr;
    Screen->RemoveForm(this);
    Application->FormGone(this);
    DestroyComponents();
}

FormHost& TForm::Host() const { return Platform::Forms::FormHostOf(*this); }

TCanvas* TForm::GetCanvas() const {
    if (!canvas_) canvas_ = std::make_unique<TCanvas>();
    // The class library gives the canvas the form's font whenever it is used.
    canvas_->Font->Assign(Font);
    return canvas_.get();
}

void TForm::BeforeDestruction() {
    if (destroyFired_) return;
    destroyFired_ = true;
    if (OnDestroy) OnDestroy(this);
    MarkDestroying();
}

void TForm::DoCreate() {
    if (OnCreate) OnCreate(this);
}

void TForm::TextChanged() {
    Host().Widget()->setWindowTitle(Platform::Forms::ToQt(text_));
    if (Host().SubWindow()) Host().SubWindow()->setWindowTitle(Platform::Forms::ToQt(text_));
}

void TForm::SetBorderStyle(const TFormBorderStyle& value) {
    borderStyle_ = value;
    if (Host().SubWindow()) return;
    QWidget* w = Host().Widget();
    Qt::WindowFlags flags = Qt::Window;
    switch (value) {
    case bsNone: flags |= Qt::FramelessWindowHint; break;
    case bsDialog: flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint; break;
    case bsToolWindow:
    case bsSizeToolWin: flags = Qt::Tool; break;
    default: break;
    }
    const bool wasVisible = w->isVisible();
    w->setWindowFlags(flags);
    if (wasVisible) w->show();
}

void TForm::SetBorderIcons(const TBorderIcons& value) { borderIcons_ = value; }

void TForm::SetFormStyle(const TFormStyle& value) {
    if (value == formStyle_) return;
    if (formStyle_ == fsMDIChild || (formStyle_ == fsMDIForm && value != fsMDIForm && Host().MdiArea()))
        throw Exception("Cannot change the style of an MDI form");
    if (value == fsMDIChild) {
        TForm* frame = MdiFrame();
        if (!frame || frame == this) throw Exception("Cannot create form. No MDI forms are currently active");
        formStyle_ = value;
        Host().BecomeMdiChild(frame->Host().MdiArea(), this);
        SetFocusFromClicks(true);
        // An MDI child appears by itself once its constructor is done: when
        // the event loop turns, or at once when the program shows it first.
        mdiShowPending_ = true;
        mdiCreating_ = true;
        QPointer<QWidget> guard(Host().Widget());
        QTimer::singleShot(0, Host().Widget(), [this, guard] {
            if (guard && !Destroying()) Platform::Forms::Guarded(this, [this] { FinishMdiChildCreation(); });
        });
        return;
    }
    formStyle_ = value;
    if (value == fsMDIForm) {
        Host().CreateMdiArea(this);
        QMdiArea* area = Host().MdiArea();
        QObject::connect(area, &QMdiArea::subWindowActivated, area, [this](QMdiSubWindow*) {
            if (!Destroying()) Platform::Forms::Guarded(this, [this] { MdiActivationChanged(); });
        });
        AlignControls();
    }
    if (value == fsStayOnTop) {
        Host().Widget()->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    }
}

void TForm::MdiActivationChanged() {
    // The active child as the class library sees it: a dialog taking the
    // focus changes nothing, a child activated or closed does.
    TForm* now = GetActiveMDIChild();
    if (now == activeMdiChild_) return;
    TForm* before = activeMdiChild_;
    activeMdiChild_ = now;
    if (before && !before->Destroying()) {
        // One that never heard it was active hears nothing of the change.
        if (before->activationPending_) before->activationPending_ = false;
        else if (before->OnDeactivate) before->OnDeactivate(before);
    }
    if (now) {
        // A child made active while its constructor runs (its design shows
        // it) has no handlers bound yet: it hears of it once it is whole.
        if (now->mdiCreating_) now->activationPending_ = true;
        else if (now->OnActivate) now->OnActivate(now);
    }
    if (mdiChildActivatedHook && activeMdiChild_ == now) mdiChildActivatedHook(this, now);
    if (activeMdiChild_ == now && !Destroying() && OnMdiChildLayout) OnMdiChildLayout(this);
}

void TForm::MdiChildPlaced() {
    QMdiSubWindow* sub = Host().SubWindow();
    if (!sub || Destroying()) return;
    TForm* frame = FormHost::FormOfArea(sub->mdiArea());
    if (frame && !frame->Destroying() && frame->OnMdiChildLayout) frame->OnMdiChildLayout(frame);
}

void TForm::FinishMdiChildCreation() {
    mdiCreating_ = false;
    ShowPendingMdiChild();
    if (!activationPending_) return;
    activationPending_ = false;
    QMdiSubWindow* sub = Host().SubWindow();
    TForm* frame = sub ? FormHost::FormOfArea(sub->mdiArea()) : nullptr;
    if (frame && !frame->Destroying() && frame->activeMdiChild_ == this && OnActivate) OnActivate(this);
}

void TForm::ShowPendingMdiChild() {
    if (!mdiShowPending_) return;
    mdiShowPending_ = false;
    if (!shown_) SetVisible(true);
}

TWindowState TForm::GetWindowState() const {
    if (!shown_) return windowState_;
    const Qt::WindowStates s = Host().Outer()->windowState();
    if (s & Qt::WindowMinimized) return wsMinimized;
    if (s & Qt::WindowMaximized) return wsMaximized;
    return wsNormal;
}

void TForm::SetWindowState(const TWindowState& value) {
    windowState_ = value;
    if (mdiShowPending_) {
        ShowPendingMdiChild();
        return;
    }
    if (!shown_) return;
    QWidget* w = Host().Outer();
    switch (value) {
    case wsMaximized: w->showMaximized(); break;
    case wsMinimized: w->showMinimized(); break;
    default: w->showNormal(); break;
    }
}

void TForm::SetModalResult(const TModalResult& value) {
    modalResult_ = value;
    if (modal_ && value != mrNone && modalLoop_) static_cast<QEventLoop*>(modalLoop_)->quit();
}

void TForm::SetActiveControl(TWinControl* const& control) {
    if (control == activeControl_) return;
    activeControl_ = control;
    if (control && shown_ && control->CanFocus()) HostOf(*control).Widget()->setFocus(Qt::OtherFocusReason);
}

TWinControl* TForm::FirstTabStop(const TWinControl& parent) {
    // A container comes before what it holds; one that is no tab stop (a
    // panel, a group box) hands on to its own controls.
    for (TControl* child : parent.children_) {
        auto* control = dynamic_cast<TWinControl*>(child);
        if (!control) continue;
        if (control->tabStop_ && control->CanFocus()) return control;
        if (TWinControl* inner = FirstTabStop(*control)) return inner;
    }
    return nullptr;
}

void TForm::ControlRemoved(TControl* control) {
    if (control == activeControl_) activeControl_ = nullptr;
    if (control == focusedControl_) focusedControl_ = nullptr;
}

void TForm::FocusMovedTo(TWinControl* control) {
    if (control == focusedControl_ || Destroying()) return;
    TWinControl* previous = focusedControl_;
    focusedControl_ = control;
    if (control != this) activeControl_ = control;
    if (previous && previous != this) previous->DoExit();
    if (control != this && focusedControl_ == control) control->DoEnter();
}

bool TForm::GetActive() const { return Host().Outer()->isActiveWindow(); }

TForm* TForm::GetActiveMDIChild() const {
    QMdiArea* area = Host().MdiArea();
    if (!area) return nullptr;
    TForm* child = FormHost::FormOfSubWindow(area->currentSubWindow());
    return child && child->shown_ && !child->Destroying() ? child : nullptr;
}


int TForm::GetMDIChildCount() const { return static_cast<int>(MdiChildrenOf(Host().MdiArea()).size()); }

TForm* TForm::GetMDIChild(int index) const {
    const auto list = MdiChildrenOf(Host().MdiArea());
    if (index < 0 || index >= static_cast<int>(list.size()))
        throw ERangeError("List index out of bounds (" + std::to_string(index) + ")");
    return list[static_cast<std::size_t>(index)];
}

void TForm::AlignControls() {
    Host().LayoutClient();
    TWinControl::AlignControls();
}

void TForm::AlignedRemainder(const TRect& r) {
    QMdiArea* area = Host().MdiArea();
    if (!area) return;
    area->setGeometry(r.Left, r.Top, std::max(0, r.Width()), std::max(0, r.Height()));
    // The frame's client window covers the frame's own drawing: controls
    // without a window of their own (a picture, a label) lie beneath it and
    // never take the mouse from the child windows.
    for (TControl* control : children_)
        if (!dynamic_cast<TWinControl*>(control)) HostOf(*control).Outer()->stackUnder(area);
}

void TForm::SetParent(TWinControl* const& parent) {
    if (parent) throw Exception("A form cannot be placed on another control");
}

void TForm::DoShow() {
    if (OnShow) OnShow(this);
}

void TForm::DoHide() {
    if (OnHide) OnHide(this);
}

void TForm::SetVisible(const bool& value) {
    if (value == shown_) return;
    if (!value && formStyle_ == fsMDIChild) throw Exception("Cannot hide an MDI Child Form");
    mdiShowPending_ = false;
    shown_ = value;
    if (value) {
        DoShow();
        if (!shown_ || Destroying()) return;
        ShowWindow();
    } else {
        DoHide();
        Host().Outer()->hide();
        // Shown again, it becomes active again.
        if (activeForm == this) activeForm = nullptr;
    }
}

void TForm::PlaceOnFirstShow() {
    if (shownOnce_) return;
    shownOnce_ = true;
    if (Host().SubWindow()) return;
    QRect area;
    if (position_ == poScreenCenter || position_ == poDesktopCenter) {
        if (QScreen* screen = QGuiApplication::primaryScreen()) area = screen->availableGeometry();
    } else if (position_ == poMainFormCenter || position_ == poOwnerFormCenter) {
        TForm* over = Application->MainForm;
        if (position_ == poOwnerFormCenter) over = dynamic_cast<TForm*>(GetOwner());
        if (over && over != this) area = HostOf(*over).Outer()->geometry();
        else if (QScreen* screen = QGuiApplication::primaryScreen()) area = screen->availableGeometry();
    }
    if (area.isValid()) {
        const QRect b = Host().Bounds();
        SetBounds(area.left() + (area.width() - b.width()) / 2, area.top() + (area.height() - b.height()) / 2,
                  b.width(), b.height());
    }
}

void TForm::JoinModalOwner() {
    if (modal_ || Host().SubWindow()) return;
    auto* owner = dynamic_cast<TForm*>(GetOwner());
    if (!owner || !owner->modal_ || owner->Destroying()) return;
    QWidget* window = Host().Outer();
    QWidget* ownerWindow = HostOf(*owner).Outer()->window();
    // The owner frees its forms before its window goes, so the window never
    // outlives this form through its new parent.
    if (window->parentWidget() != ownerWindow) window->setParent(ownerWindow, window->windowFlags());
}

void TForm::ShowWindow() {
    JoinModalOwner();
    PlaceOnFirstShow();
    QWidget* w = Host().Outer();
    switch (windowState_) {
    case wsMaximized: w->showMaximized(); break;
    case wsMinimized: w->showMinimized(); break;
    default: w->show(); break;
    }
    if (QMdiSubWindow* sub = Host().SubWindow()) {
        if (windowState_ != wsMinimized) sub->mdiArea()->setActiveSubWindow(sub);
    } else {
        RaiseWindow(w, !noActivate_);
    }
    if (!noActivate_) {
        // A form shown with no active control gives the keys to its first
        // control in tab order, as the class library does: a dialog takes a
        // typed name or Enter at once, without a click or a Tab first.
        if (!activeControl_) activeControl_ = FirstTabStop(*this);
        if (activeControl_ && activeControl_->CanFocus())
            HostOf(*activeControl_).Widget()->setFocus(Qt::OtherFocusReason);
    }
    // A window that appears is painted, whether or not the window system
    // sends an expose for it.
    SchedulePaint();
}

void TForm::Show() {
    SetVisible(true);
    BringToFront();
}

void TForm::ShowNoActivate() {
    if (Host().SubWindow()) throw Exception("An MDI child cannot be shown as a notice");
    if (!noActivate_) {
        noActivate_ = true;
        QWidget* w = Host().Outer();
        // A tool tip's window is one that no platform activates when it appears.
        w->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput);
        w->setAttribute(Qt::WA_ShowWithoutActivating);
        auto& notices = NoticeWindows();
        std::erase_if(notices, [](const QPointer<QWidget>& notice) { return notice.isNull(); });
        notices.emplace_back(w);
        // New window flags hide a window that is up; it comes back as a notice.
        if (shown_) {
            ShowWindow();
            return;
        }
    }
    SetVisible(true);
}

void TForm::Hide() { SetVisible(false); }

bool TForm::OnScreen() const {
    if (!shown_) return false;
    const QWindow* window = Host().Outer()->windowHandle();
    return window && window->isExposed();
}

void TForm::BringToFront() {
    if (!shown_) return;
    if (QMdiSubWindow* sub = Host().SubWindow()) {
        sub->mdiArea()->setActiveSubWindow(sub);
        return;
    }
    RaiseWindow(Host().Outer(), !noActivate_);
}

void TForm::SetFocus() {
    BringToFront();
    Host().Widget()->setFocus(Qt::OtherFocusReason);
}

void TForm::WindowActivated(bool active) {
    if (Host().SubWindow() || Destroying()) return;
    if (active) BecomeActiveForm();
}

void TForm::BecomeActiveForm() {
    if (activeForm == this) return;
    TForm* before = activeForm;
    activeForm = this;
    if (before && !before->Destroying()) {
        if (before->OnDeactivate) before->OnDeactivate(before);
        if (!before->Destroying()) before->TellActiveChild(false);
    }
    if (activeForm == this && OnActivate) OnActivate(this);
    if (activeForm == this && !Destroying()) TellActiveChild(true);
}

void TForm::TellActiveChild(bool active) {
    TForm* child = activeMdiChild_;
    if (!child || child->Destroying() || child->activationPending_) return;
    const TNotifyEvent& handler = active ? child->OnActivate : child->OnDeactivate;
    if (handler) handler(child);
}

void TForm::SchedulePaint() {
    if (paintPending_ || !OnPaint) return;
    paintPending_ = true;
    QPointer<QWidget> guard(Host().Widget());
    QTimer::singleShot(0, Host().Widget(), [this, guard] {
        if (!guard || Destroying()) return;
        paintPending_ = false;
        // A window hidden in the meantime gets no paint.
        if (shown_) Paint();
    });
}

void TForm::Paint() {
    if (OnPaint) Platform::Forms::Guarded(this, [this] { OnPaint(this); });
}

bool TForm::DialogKey(WORD key, TWinControl* from) {
    if (key == VK_RETURN) {
        if (auto* focusedButton = dynamic_cast<TButton*>(from)) {
            focusedButton->Click();
            return true;
        }
    }
    for (int i = 0; i < GetComponentCount(); ++i) {
        auto* button = dynamic_cast<TButton*>(GetComponent(i));
        if (!button || !button->Visible || !button->Enabled) continue;
        if ((key == VK_RETURN && button->Default) || (key == VK_ESCAPE && button->Cancel)) {
            button->Click();
            return true;
        }
    }
    return false;
}

bool TForm::CloseQuery() {
    // An MDI frame does not ask its children first: the system's frame walks
    // them itself in its own close query and closes in any case.
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(this, canClose);
    return canClose;
}

void TForm::DoClose(TCloseAction& action) {
    if (OnClose) OnClose(this, action);
}

void TForm::Close() {
    if (modal_) {
        SetModalResult(mrCancel);
        return;
    }
    if (!CloseQuery()) return;
    TCloseAction action = caHide;
    if (formStyle_ == fsMDIChild) action = borderIcons_.Contains(biMinimize) ? caMinimize : caNone;
    DoClose(action);
    if (action == caNone || Destroying()) return;
    if (Application->MainForm == this) {
        Application->Terminate();
        return;
    }
    switch (action) {
    case caHide: Hide(); break;
    case caMinimize: WindowState = wsMinimized; break;
    default: Release(); break;
    }
}

void TForm::Release() {
    if (releasePending_) return;
    releasePending_ = true;
    // Gone for the program from here on, though the object lives until the
    // events being handled are done: a handler that runs meanwhile (a
    // repaint the closing asked for, a timer) must not reach a form that has
    // already given back what it holds.
    MarkDestroying();
    Application->ScheduleRelease(this);
}

void TForm::CloseModal() {
    TCloseAction action = caNone;
    if (CloseQuery()) {
        action = caHide;
        DoClose(action);
    }
    if (action == caNone) modalResult_ = mrNone;
    else if (action == caFree) Release();
}

int TForm::ShowModal() {
    if (shown_ || modal_ || formStyle_ == fsMDIChild || !GetEnabled())
        throw Exception("Cannot make a visible window modal");
    if (Script::Active()) return RunScriptedModal();
    return RunModalLoop();
}

int TForm::RunModalLoop() {
    modal_ = true;
    Host().Outer()->setWindowModality(Qt::ApplicationModal);
    // Cleared before the show, so that a form that closes itself while it is
    // shown (Close or ModalResult in OnShow) ends the modal show at once.
    modalResult_ = mrNone;
    Show();
    QPointer<QWidget> shown(Host().Widget());
    BecomeActiveForm();
    if (!shown || Destroying()) return mrCancel;
    QEventLoop loop;
    modalLoop_ = &loop;
    QPointer<QWidget> alive(Host().Widget());
    while (true) {
        if (modalResult_ == mrNone && !Application->Terminated) loop.exec();
        if (!alive || Destroying()) return mrCancel;
        if (Application->Terminated) modalResult_ = mrCancel;
        else if (modalResult_ != mrNone) CloseModal();
        if (modalResult_ != mrNone) break;
    }
    const int result = modalResult_;
    FinishModal();
    return result;
}

int TForm::RunScriptedModal() {
    modal_ = true;
    modalResult_ = mrNone;
    Show();
    QPointer<QWidget> alive(Host().Widget());
    const AnsiString name = Name;
    // Work done on activation runs first, and the boxes it opens take their
    // answers before the form's own.
    BecomeActiveForm();
    if (!alive || Destroying()) return mrCancel;
    // The first paint of the shown window; a form that closes itself there
    // (Close sets its modal result) needs no script.
    Paint();
    if (!alive || Destroying()) return mrCancel;
    const bool answered = modalResult_ != mrNone || Script::Play(Script::kModalForm, name, *this);
    if (!alive || Destroying()) return mrCancel;
    if (!answered) {
        modalResult_ = mrCancel;
    } else {
        if (modalResult_ != mrNone) CloseModal();
        if (modalResult_ == mrNone) {
            Script::fail("The modal form \"" + name.str() + "\" is still open after its script ran");
            modalResult_ = mrCancel;
        }
    }
    const int result = modalResult_;
    FinishModal();
    return result;
}

void TForm::FinishModal() {
    modalLoop_ = nullptr;
    modal_ = false;
    if (shown_) Hide();
    Host().Outer()->setWindowModality(Qt::NonModal);
}

void TForm::Cascade() {
    if (QMdiArea* area = Host().MdiArea()) area->cascadeSubWindows();
}

void TForm::Tile() {
    if (QMdiArea* area = Host().MdiArea()) area->tileSubWindows();
}

void TForm::ArrangeIcons() {
    // Minimised children line up at the bottom of the area.
    QMdiArea* area = Host().MdiArea();
    if (!area) return;
    int x = 0;
    for (QMdiSubWindow* sub : area->subWindowList())
        if (sub->isMinimized()) {
            sub->move(x, area->viewport()->height() - sub->height());
            x += sub->width();
        }
}

void TForm::Next() {
    if (QMdiArea* area = Host().MdiArea()) area->activateNextSubWindow();
}

void TForm::Previous() {
    if (QMdiArea* area = Host().MdiArea()) area->activatePreviousSubWindow();
}
