// The board window's design.
#include "station/document/Form2.h"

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

    PaintBox1 = new TPaintBox(this);
    PaintBox1->Name = "PaintBox1";
    PaintBox1->Align = alClient;

    MouseWheelTimer = new TTimer(this);
    MouseWheelTimer->Name = "MouseWheelTimer";
    MouseWheelTimer->Enabled = false;
    MouseWheelTimer->Interval = 100;

    OnCloseQuery = [this](TObject* s, bool& canClose) { FormCloseQuery(s, canClose); };
    OnClose = [this](TObject* s, TCloseAction& action) { FormClose(s, action); };
    OnDestroy = [this](TObject* s) { FormDestroy(s); };
}
