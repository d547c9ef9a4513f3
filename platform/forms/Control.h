#pragma once
// Controls: the visual components of a form.
//
// How a control class is built (follow this for every new control):
//  * The header declares the class with its properties and events only; no Qt
//    type appears in it. Properties are `Property<T>` members bound to public
//    Get/Set functions (see Property.h); pure state is a plain field.
//  * The constructor, defined in the control's .cpp, passes a widget host to
//    the base: `TEdit::TEdit(TComponent* o) : TWinControl(o, MakeHost(new QLineEdit)) {}`.
//    The host (WidgetHost.h, Qt inside) owns the widget and forwards mouse,
//    key, focus and resize events to the control.
//  * Setters change the widget and fire the events the class library fires on
//    a program change (an edit's OnChange, a check box's OnClick). A signal of
//    the widget that only the user can cause calls the same event.
//  * Texts are AnsiString in the current code page; the control keeps the
//    bytes it was given, so that reading a property returns exactly them, and
//    converts with ToQt/FromQt where the text meets the widget.
//  * A control created with a form (or panel) as owner is placed on it; set
//    `Parent` to move it elsewhere.
#include "platform/base/Property.h"
#include "platform/forms/Component.h"
#include "platform/forms/Cursors.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Geometry.h"
#include "platform/system/text/AnsiString.h"
#include "platform/system/types/EnumSet.h"
#include "platform/system/types/WinTypes.h"

#include <functional>
#include <memory>
#include <vector>

namespace Platform::Forms {
class WidgetHost;
class EventBridge;
}  // namespace Platform::Forms

class TWinControl;
class TForm;
class TPopupMenu;

enum TShiftStateFlag { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = EnumSet<TShiftStateFlag>;
enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
// A control that is not aligned keeps its distance to the anchored sides of
// its parent's client area when the parent changes size: anchored left and
// right it stretches, anchored right only it moves.
enum TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = EnumSet<TAnchorKind>;

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(TObject* Sender, WORD& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;
// WheelDelta is 120 per notch, positive away from the user. MousePos is in the
// pixels of the control whose handler runs (the class library gives screen
// coordinates; nothing here depends on that).
using TMouseWheelEvent =
    std::function<void(TObject* Sender, TShiftState Shift, int WheelDelta, TPoint MousePos, bool& Handled)>;
using TMouseWheelUpDownEvent = std::function<void(TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled)>;
// Drag and drop: while a control is dragged, the control under the mouse is
// asked whether it takes the dragged Source there (X, Y in its own pixels).
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };
using TDragOverEvent =
    std::function<void(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept)>;
using TDragDropEvent = std::function<void(TObject* Sender, TObject* Source, int X, int Y)>;

class TControl;

// The smallest and largest size a control may take; 0 leaves that side free.
// A change applies at once: the control is resized into the limits, and the
// window system keeps a user's resizing of a form within them.
class TSizeConstraints {
public:
    explicit TSizeConstraints(TControl* control) : control_(control) {}
    TSizeConstraints(const TSizeConstraints&) = delete;
    TSizeConstraints& operator=(const TSizeConstraints&) = delete;

    Property<int> MinWidth = BindProperty<&TSizeConstraints::GetMinWidth, &TSizeConstraints::SetMinWidth>(this);
    Property<int> MinHeight = BindProperty<&TSizeConstraints::GetMinHeight, &TSizeConstraints::SetMinHeight>(this);
    Property<int> MaxWidth = BindProperty<&TSizeConstraints::GetMaxWidth, &TSizeConstraints::SetMaxWidth>(this);
    Property<int> MaxHeight = BindProperty<&TSizeConstraints::GetMaxHeight, &TSizeConstraints::SetMaxHeight>(this);

    int GetMinWidth() const { return minWidth_; }
    void SetMinWidth(const int& value);
    int GetMinHeight() const { return minHeight_; }
    void SetMinHeight(const int& value);
    int GetMaxWidth() const { return maxWidth_; }
    void SetMaxWidth(const int& value);
    int GetMaxHeight() const { return maxHeight_; }
    void SetMaxHeight(const int& value);

    // A width (height) brought into the limits.
    int ClampWidth(int width) const;
    int ClampHeight(int height) const;

private:
    void Changed();
    TControl* control_;
    int minWidth_ = 0;
    int minHeight_ = 0;
    int maxWidth_ = 0;
    int maxHeight_ = 0;
};

class TControl : public TComponent {
public:
    ~TControl() override;

    Property<AnsiString> Caption = BindProperty<&TControl::GetText, &TControl::SetText>(this);
    Property<AnsiString> Text = BindProperty<&TControl::GetText, &TControl::SetText>(this);
    Property<AnsiString> Hint = BindProperty<&TControl::GetHint, &TControl::SetHint>(this);
    Property<bool> ShowHint = BindProperty<&TControl::GetShowHint, &TControl::SetShowHint>(this);
    Property<bool> Enabled = BindProperty<&TControl::GetEnabled, &TControl::SetEnabled>(this);
    Property<bool> Visible = BindProperty<&TControl::GetVisible, &TControl::SetVisible>(this);
    Property<int> Left = BindProperty<&TControl::GetLeft, &TControl::SetLeft>(this);
    Property<int> Top = BindProperty<&TControl::GetTop, &TControl::SetTop>(this);
    Property<int> Width = BindProperty<&TControl::GetWidth, &TControl::SetWidth>(this);
    Property<int> Height = BindProperty<&TControl::GetHeight, &TControl::SetHeight>(this);
    Property<int> ClientWidth = BindProperty<&TControl::GetClientWidth, &TControl::SetClientWidth>(this);
    Property<int> ClientHeight = BindProperty<&TControl::GetClientHeight, &TControl::SetClientHeight>(this);
    Property<TAlign> Align = BindProperty<&TControl::GetAlign, &TControl::SetAlign>(this);
    Property<TAnchors> Anchors = BindProperty<&TControl::GetAnchors, &TControl::SetAnchors>(this);
    Property<TColor> Color = BindProperty<&TControl::GetColor, &TControl::SetColor>(this);
    Property<TCursor> Cursor = BindProperty<&TControl::GetCursor, &TControl::SetCursor>(this);
    Property<TWinControl*> Parent = BindProperty<&TControl::GetParent, &TControl::SetParent>(this);

    TFont* const Font;                  // owned; changes show at the next paint
    TSizeConstraints* const Constraints;   // owned
    // The control takes its parent's font until the program changes its own.
    bool ParentFont = true;
    TPopupMenu* PopupMenu = nullptr;    // shown on a right click (see SetPopupMenuHandler)

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    // OnMouseWheel first; unless it handled the wheel, OnMouseWheelUp or
    // OnMouseWheelDown once per whole notch; a wheel left unhandled goes on to
    // the parent control.
    TMouseWheelEvent OnMouseWheel;
    TMouseWheelUpDownEvent OnMouseWheelUp;
    TMouseWheelUpDownEvent OnMouseWheelDown;
    TNotifyEvent OnResize;
    // Without OnDragOver the control refuses every drop.
    TDragOverEvent OnDragOver;
    TDragDropEvent OnDragDrop;

    void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const;
    TRect ClientRect() const;
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Controls that paint through OnPaint (a paint box) run it for these.
    virtual void Invalidate();
    virtual void Repaint();
    void Refresh() { Repaint(); }
    void Update();
    void BringToFront();
    void SendToBack();
    TPoint ClientToScreen(const TPoint& p) const;
    TPoint ScreenToClient(const TPoint& p) const;
    // The form this control sits on (itself for a form); null when none.
    TForm* ParentForm() const;
    bool Showing() const;

    // Fires OnClick; controls with a click action of their own extend it.
    virtual void Click();
    virtual void DblClick();

    // Property access.
    virtual AnsiString GetText() const { return text_; }
    virtual void SetText(const AnsiString& value);
    AnsiString GetHint() const { return hint_; }
    void SetHint(const AnsiString& value);
    bool GetShowHint() const { return showHint_; }
    void SetShowHint(const bool& value);
    bool GetEnabled() const;
    virtual void SetEnabled(const bool& value);
    virtual bool GetVisible() const;
    virtual void SetVisible(const bool& value);
    int GetLeft() const { return BoundsRect().Left; }
    int GetTop() const { return BoundsRect().Top; }
    int GetWidth() const { return BoundsRect().Width(); }
    int GetHeight() const { return BoundsRect().Height(); }
    void SetLeft(const int& v);
    void SetTop(const int& v);
    void SetWidth(const int& v);
    void SetHeight(const int& v);
    int GetClientWidth() const { return ClientRect().Width(); }
    int GetClientHeight() const { return ClientRect().Height(); }
    void SetClientWidth(const int& v);
    void SetClientHeight(const int& v);
    TAlign GetAlign() const { return align_; }
    void SetAlign(const TAlign& value);
    TAnchors GetAnchors() const { return anchors_; }
    void SetAnchors(const TAnchors& value);
    virtual TColor GetColor() const { return color_; }
    virtual void SetColor(const TColor& value);
    TCursor GetCursor() const { return cursor_; }
    void SetCursor(const TCursor& value);
    TWinControl* GetParent() const { return parent_; }
    virtual void SetParent(TWinControl* const& parent);

protected:
    // The host is created by the concrete control's .cpp (see the top).
    TControl(TComponent* owner, Platform::Forms::WidgetHost* host);

    // Called after the text changed; shows it on the widget.
    virtual void TextChanged() {}
    // Shows Font on the widget when it changed since it was last shown (the
    // font's fields are plain, so the control looks before it paints).
    void SyncFont();
    virtual void FontChanged();
    virtual void ColorChanged();

    // Event entry points, called by the host for window-system input.
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    // Fires this control's wheel events, then the parent's while unhandled;
    // true when a handler took it.
    bool MouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos);
    virtual bool DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos);
    // Fires OnResize once per real change of the size.
    virtual void Resize();
    void ReportSize();

    AnsiString text_;

private:
    friend class Platform::Forms::EventBridge;
    friend class TWinControl;
    friend class TSizeConstraints;
    friend Platform::Forms::WidgetHost& HostOf(const TControl& control);

    std::unique_ptr<Platform::Forms::WidgetHost> host_;
    TWinControl* parent_ = nullptr;
    AnsiString hint_;
    bool showHint_ = false;
    // Remembers how far the right and bottom edges are from the parent's.
    void NoteAnchorDistances();
    // Places an anchored control in its parent's client area of this size.
    void FollowAnchors(int parentWidth, int parentHeight);

    TAlign align_ = alNone;
    TAnchors anchors_{akLeft, akTop};
    int anchorRight_ = 0;
    int anchorBottom_ = 0;
    TColor color_ = clBtnFace;
    TCursor cursor_ = crDefault;
    bool visible_ = true;
    TFont shownFont_;
    TFont inheritedFont_;
    bool fontShown_ = false;
    int reportedWidth_ = -1;
    int reportedHeight_ = -1;
    int wheelRemainder_ = 0;
};

// The widget host behind a control; for the layer's own .cpp files.
Platform::Forms::WidgetHost& HostOf(const TControl& control);

class TWinControl : public TControl {
public:
    ~TWinControl() override;

    Property<int> TabOrder = BindProperty<&TWinControl::GetTabOrder, &TWinControl::SetTabOrder>(this);
    Property<bool> TabStop = BindProperty<&TWinControl::GetTabStop, &TWinControl::SetTabStop>(this);
    ReadOnlyProperty<int> ControlCount = BindReadOnly<&TWinControl::GetControlCount>(this);
    IndexedProperty<TControl*> Controls = BindIndexed<&TWinControl::GetControl>(this);
    // Identifies the window (message boxes take it as their owner).
    ReadOnlyProperty<HWND> Handle = BindReadOnly<&TWinControl::GetHandle>(this);

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;

    virtual void SetFocus();
    bool Focused() const;
    // Whether Enter stays with the control (a memo's new line) rather than
    // clicking the form's default button.
    virtual bool WantsReturnKey() const { return false; }
    bool CanFocus() const;
    // Lays out the aligned children in the client area, as the class library
    // does: top, bottom, left, right, then client, each in creation order.
    virtual void AlignControls();

    int GetTabOrder() const;
    void SetTabOrder(const int& value);
    bool GetTabStop() const { return tabStop_; }
    void SetTabStop(const bool& value);
    int GetControlCount() const { return static_cast<int>(children_.size()); }
    TControl* GetControl(int index) const;
    HWND GetHandle() const { return const_cast<TWinControl*>(this); }

    // Key entry points: a form with KeyPreview sees each key first and can
    // swallow it by setting it to 0. They return true when the key was used.
    bool KeyDown(WORD& key, TShiftState shift);
    bool KeyPress(char& key);
    bool KeyUp(WORD& key, TShiftState shift);

protected:
    TWinControl(TComponent* owner, Platform::Forms::WidgetHost* host);

    virtual void DoEnter();
    virtual void DoExit();
    // A container (a panel, a bar, a group box, a page, a form's own
    // surface): no tab stop, and no keyboard focus from a click, as in the
    // class library, so a click on it or on a graphic control it holds
    // leaves the keys where they were. Tab reaches one made a tab stop.
    void BecomeContainer();
    // Whether a click gives the control the keyboard focus.
    void SetFocusFromClicks(bool value);
    // The rectangle of the client area left to the children; a form takes out
    // what its MDI area needs.
    virtual void AlignedRemainder(const TRect& remainder) {}

private:
    friend class TControl;
    friend class TForm;
    friend class Platform::Forms::EventBridge;
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);

    void ApplyFocusPolicy();

    std::vector<TControl*> children_;
    bool tabStop_ = true;
    bool focusFromClicks_ = true;
    bool aligning_ = false;
};

namespace Platform::Forms {
// Shows a control's popup menu at a screen point; the menus register it.
using PopupMenuHandler = void (*)(TPopupMenu* menu, TControl* control, int screenX, int screenY);
void SetPopupMenuHandler(PopupMenuHandler handler);
PopupMenuHandler GetPopupMenuHandler();
// Offers a key to the menus before the control sees it; true when a menu
// item has that shortcut (it is clicked only when click is set).
using ShortCutHandler = bool (*)(TWinControl* control, WORD key, TShiftState shift, bool click);
void SetShortCutHandler(ShortCutHandler handler);
ShortCutHandler GetShortCutHandler();
}  // namespace Platform::Forms
