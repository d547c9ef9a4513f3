#pragma once
// Forms: top-level windows, modal dialogs, the MDI frame and its children.
//
// A form class follows one shape (see form-pattern.md in the design notes):
// its constructor runs BuildLayout() (the design: controls, values, event
// bindings, in <Form>Layout.cpp), then FormCreate where the class library
// would run it (first when the design sets OldCreateOrder, else last), then
// its own body. TForm's own constructor calls no handler.
//
// Event order, as in the class library:
//   Show():        OnShow, then the window appears (OnActivate, OnResize).
//   Close():       OnCloseQuery(CanClose); when allowed OnClose(Action) with
//                  caHide (caNone for an MDI child without a minimise box);
//                  then caHide hides, caMinimize minimises, caFree releases,
//                  and closing the main form ends the application.
//   Free/Release:  OnDestroy while the form is whole, then destruction. A form
//                  destroyed with plain `delete` (or on the stack) gets no
//                  OnDestroy. A released form is going at once: its events
//                  stop and it is no longer an MDI child or the active one;
//                  OnDestroy and destruction follow from the event loop.
//   ShowModal():   ModalResult := 0 after OnShow, then OnActivate before the
//                  nested loop waits; the loop runs until ModalResult is set
//                  and the close rules allow it. In tests the scripted driver
//                  (platform/script/Script.h) answers through the hook of
//                  ModalDriver.h, after the activation (a box it opens takes
//                  its answer first) and the shown form's first OnPaint; a
//                  form that closes itself there (Close sets ModalResult)
//                  needs no answer.
//   OnActivate:    when the form becomes the program's active form: another
//                  form of the program had it, or none did. A window that is
//                  no form (a message box, another program) taking the focus
//                  and giving it back fires nothing. OnDeactivate of the form
//                  that was active comes first. An MDI child: when it becomes
//                  its frame's active child, and while it is, whenever its
//                  frame becomes the active form (a dialog of the program
//                  closed); one made active while its constructor runs (its
//                  design shows it) hears of it when the event loop turns,
//                  its handlers bound by then.
//   OnPaint:       after the window appears and after each expose.
#include "platform/forms/Control.h"
#include "platform/forms/ModalResult.h"
#include "platform/system/types/EnumSet.h"

#include <functional>

namespace Platform::Forms {
class FormHost;
}
class TCanvas;
class TMainMenu;
class TMenuItem;

enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TPosition {
    poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly,
    poScreenCenter, poDesktopCenter, poMainFormCenter, poOwnerFormCenter
};
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = EnumSet<TBorderIcon>;

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

class TForm : public TWinControl {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    Property<TFormBorderStyle> BorderStyle = BindProperty<&TForm::GetBorderStyle, &TForm::SetBorderStyle>(this);
    Property<TBorderIcons> BorderIcons = BindProperty<&TForm::GetBorderIcons, &TForm::SetBorderIcons>(this);
    Property<TPosition> Position = BindProperty<&TForm::GetPosition, &TForm::SetPosition>(this);
    Property<TFormStyle> FormStyle = BindProperty<&TForm::GetFormStyle, &TForm::SetFormStyle>(this);
    Property<TWindowState> WindowState = BindProperty<&TForm::GetWindowState, &TForm::SetWindowState>(this);
    Property<TModalResult> ModalResult = BindProperty<&TForm::GetModalResult, &TForm::SetModalResult>(this);
    Property<TWinControl*> ActiveControl = BindProperty<&TForm::GetActiveControl, &TForm::SetActiveControl>(this);
    ReadOnlyProperty<bool> Active = BindReadOnly<&TForm::GetActive>(this);
    ReadOnlyProperty<TForm*> ActiveMDIChild = BindReadOnly<&TForm::GetActiveMDIChild>(this);
    ReadOnlyProperty<int> MDIChildCount = BindReadOnly<&TForm::GetMDIChildCount>(this);
    IndexedProperty<TForm*> MDIChildren = BindIndexed<&TForm::GetMDIChild>(this);
    // Measures text in the form's font (TextWidth, TextHeight), as a dialog
    // that sizes itself to its texts does; it draws on nothing.
    ReadOnlyProperty<TCanvas*> Canvas = BindReadOnly<&TForm::GetCanvas>(this);

    // The form's main menu: a bar on the window, or merged into the frame's
    // bar while this MDI child is active (Menus.cpp).
    Property<TMainMenu*> Menu = BindProperty<&TForm::GetMenu, &TForm::SetMenu>(this);
    // An item of the frame's menu under which the MDI children are listed.
    TMenuItem* WindowMenu = nullptr;
    bool KeyPreview = false;
    bool OldCreateOrder = false;

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnDestroy;
    // Runs from the event loop after the client area was exposed, never
    // inside the window system's paint; the canvas draws on a surface.
    TNotifyEvent OnPaint;
    TCloseQueryEvent OnCloseQuery;
    TCloseEvent OnClose;
    // An MDI frame's: one of its children moved, changed size or was
    // minimised, maximised or restored, or another child became the active one.
    TNotifyEvent OnMdiChildLayout;

    void Show();
    // Shows the form above the program's other windows without taking the
    // activation: the active form and the frame's active child stay as they
    // were. The window takes no keys, lets the mouse through to what lies
    // beneath and stays above the forms raised after it, as a topmost notice
    // does; it has no border. For a notice that closes itself.
    void ShowNoActivate();
    // True once the window system has put the shown window on the screen
    // (it is drawn there); a window just shown is not, until the event loop
    // has run.
    bool OnScreen() const;
    void Hide();
    int ShowModal();
    void Close();
    // Frees the form once the events being handled are done; until then it
    // counts as going (Destroying).
    void Release();
    // Asks OnCloseQuery; true when the form may close.
    virtual bool CloseQuery();
    void BringToFront();
    void SetFocus() override;
    // Fires OnCreate; a form constructor calls it (or FormCreate directly).
    void DoCreate();

    // MDI frame window commands.
    void Cascade();
    void Tile();
    void ArrangeIcons();
    void Next();
    void Previous();

    void BeforeDestruction() override;

    // Property access.
    TFormBorderStyle GetBorderStyle() const { return borderStyle_; }
    void SetBorderStyle(const TFormBorderStyle& value);
    TBorderIcons GetBorderIcons() const { return borderIcons_; }
    void SetBorderIcons(const TBorderIcons& value);
    TPosition GetPosition() const { return position_; }
    void SetPosition(const TPosition& value) { position_ = value; }
    TFormStyle GetFormStyle() const { return formStyle_; }
    void SetFormStyle(const TFormStyle& value);
    TWindowState GetWindowState() const;
    void SetWindowState(const TWindowState& value);
    TModalResult GetModalResult() const { return modalResult_; }
    void SetModalResult(const TModalResult& value);
    TWinControl* GetActiveControl() const { return activeControl_; }
    void SetActiveControl(TWinControl* const& control);
    bool GetActive() const;
    TForm* GetActiveMDIChild() const;
    int GetMDIChildCount() const;
    TForm* GetMDIChild(int index) const;
    TCanvas* GetCanvas() const;
    bool GetVisible() const override { return shown_; }
    void SetVisible(const bool& value) override;
    void SetParent(TWinControl* const& parent) override;

    bool IsModal() const { return modal_; }
    TMainMenu* GetMenu() const { return menu_; }
    void SetMenu(TMainMenu* const& menu);

protected:
    void TextChanged() override;
    void DoShow();
    void DoHide();
    void DoClose(TCloseAction& action);

private:
    friend class Platform::Forms::EventBridge;
    friend class TWinControl;
    friend class TApplication;

    Platform::Forms::FormHost& Host() const;
    void ShowWindow();
    void PlaceOnFirstShow();
    // A modeless form whose owner is shown modally: its window becomes one
    // the modal window owns, so the user can reach it while the owner is
    // modal, as a window the modal form opened itself.
    void JoinModalOwner();
    void CloseModal();
    int RunModalLoop();
    int RunScriptedModal();
    void FinishModal();

    // From the event bridge and the controls.
    void WindowActivated(bool active);
    // OnActivate, and OnDeactivate of the form that was active before.
    void BecomeActiveForm();
    // A frame that becomes (or stops being) the program's active form takes
    // its active child along: the class library tells the form that holds
    // the focus, which is that child.
    void TellActiveChild(bool active);
    void SchedulePaint();
    // Runs OnPaint now (an exception goes to the application's handler).
    void Paint();
    // The first control in tab order that takes the focus, within parent.
    static TWinControl* FirstTabStop(const TWinControl& parent);
    void ControlRemoved(TControl* control);
    void FocusMovedTo(TWinControl* control);
    // Enter and Escape: the default and cancel buttons. True when used.
    bool DialogKey(WORD key, TWinControl* from);
    void AlignedRemainder(const TRect& remainder) override;
    void AlignControls() override;
    void ShowPendingMdiChild();
    // The constructor is done (the event loop turned): the pending show, and
    // the activation that came while it ran.
    void FinishMdiChildCreation();
    void MdiActivationChanged();
    void MdiChildPlaced();

    TFormBorderStyle borderStyle_ = bsSizeable;
    TBorderIcons borderIcons_{biSystemMenu, biMinimize, biMaximize};
    TPosition position_ = poDesigned;
    TFormStyle formStyle_ = fsNormal;
    TWindowState windowState_ = wsNormal;
    TModalResult modalResult_ = mrNone;
    TWinControl* activeControl_ = nullptr;
    TWinControl* focusedControl_ = nullptr;
    TForm* activeMdiChild_ = nullptr;   // as last reported; cleared when that child goes
    bool shown_ = false;
    bool modal_ = false;
    bool mdiShowPending_ = false;
    bool mdiCreating_ = false;         // an MDI child whose constructor may still run
    bool activationPending_ = false;   // made the active child meanwhile
    bool shownOnce_ = false;
    bool paintPending_ = false;
    bool destroyFired_ = false;
    bool releasePending_ = false;
    bool noActivate_ = false;
    void* modalLoop_ = nullptr;
    TMainMenu* menu_ = nullptr;
    mutable std::unique_ptr<TCanvas> canvas_;
};

namespace Platform::Forms {
// Called whenever the active child of an MDI frame changes: another child
// activated, or the active one closed (child null when none is left). A dialog
// or another window taking the focus is no change. The menus merge the
// child's main menu into the frame's there.
using MdiChildActivatedHook = void (*)(TForm* frame, TForm* child);
void SetMdiChildActivatedHook(MdiChildActivatedHook hook);
}  // namespace Platform::Forms
