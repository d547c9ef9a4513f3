// The board window's design.
#include "station/document/Form2.h"

#include "platform/forms/Menus.h"
#include "platform/forms/PaintBox.h"
#include "platform/forms/Timer.h"

void TForm2::BuildLayout() {
    Name = "Form2";
    Caption = "QZ-QrnX Child Form";
    FormStyle = fsMDIChild;
    Color = clBlack;
    Cursor = crHandPoint;
    BorderIcons = TBorderIcons{};
    WindowState = wsMinimized;
    OldCreateOrder = true;

    // The paint box fills the whole client area, so the board's painting and mouse events arrive
    // at it and not at the form; the lambdas below pass them to the form's own methods.
    PaintBox1 = new TPaintBox(this);
    PaintBox1->Name = "PaintBox1";
    PaintBox1->Align = alClient;

    MouseWheelTimer = new TTimer(this);
    MouseWheelTimer->Name = "MouseWheelTimer";
    // The timer starts switched off, so MouseWheelTimerTimer does not run until other code enables
    // it; each tick then comes after 100 ms.
    MouseWheelTimer->Enabled = false;
    MouseWheelTimer->Interval = 100;
    MouseWheelTimer->OnTimer = [this](TObject* s) { MouseWheelTimerTimer(s); };

    PaintBox1->OnPaint = [this](TObject* s) { FormPaint(s); };
    PaintBox1->OnDblClick = [this](TObject* s) { PaintBox1DblClick(s); };
    PaintBox1->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        FormMouseDown(s, b, sh, x, y);
    };
    PaintBox1->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { FormMouseMove(s, sh, x, y); };
    PaintBox1->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        FormMouseUp(s, b, sh, x, y);
    };
    // This has to follow the creation of PaintBox1, because BuildMenus attaches the popup menu to
    // it.
    BuildMenus();

    OnResize = [this](TObject* s) { FormResize(s); };
    OnKeyUp = [this](TObject* s, WORD& key, TShiftState sh) { FormKeyUp(s, key, sh); };
    // The keyboard is the window's, not the board view's: a key that the bar's
    // menus left goes to the view's pop-up menu, whose items show their keys
    // (Del for Close Show Net).
    OnKeyDown = [this](TObject*, WORD& key, TShiftState sh) {
        // A key that matches a popup item is set to 0, which marks it as used so that it gets no
        // further handling. The null test covers keys that arrive without a popup menu.
        if (PopupMenu1 && PopupMenu1->IsShortCut(ShortCut(key, sh))) key = 0;
    };
    OnMouseWheelUp = [this](TObject* s, TShiftState sh, TPoint p, bool& handled) { FormMouseWheelUp(s, sh, p, handled); };
    OnMouseWheelDown = [this](TObject* s, TShiftState sh, TPoint p, bool& handled) {
        FormMouseWheelDown(s, sh, p, handled);
    };

    // A handler that clears canClose stops the closing here, before OnClose is asked for its
    // action.
    OnCloseQuery = [this](TObject* s, bool& canClose) { FormCloseQuery(s, canClose); };
    OnClose = [this](TObject* s, TCloseAction& action) { FormClose(s, action); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnDestroy = [this](TObject* s) { FormDestroy(s); };
}
