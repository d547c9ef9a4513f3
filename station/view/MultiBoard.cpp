/*
 * Moves the copy settings between the dialog's members and its fields, both ways through
 * ExchangeData. FormShow fills the fields and brings the check boxes into step; OKBtnClick reads
 * the fields back and closes only if no question was refused. The click handlers keep Shift1 apart
 * from Copy1, Rotate1 and Mirror1 by clearing the opposing boxes.
 */
#include "station/view/MultiBoard.h"

#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Choices.h"
#include "platform/forms/MaskEdit.h"
#include "platform/system/text/SysText.h"
#include "station/common/ValueText.h"

namespace {

constexpr int kHalfTurnItem = 1;

bool IsOfferedAngle(const AnsiString& text) { return text == "90" || text == "180" || text == "270"; }

// The step the fields hold before their sign box applies; false when the
// whole-number field does not convert (the step stays as it was).
bool ReadUnsignedStep(const CoordinateGroup& group, int unit, float& step) {
    CoordinateFields fields = group.Fields();
    // The sign is left out so that ExchangeData compares plain sizes with the defaults; it applies
    // the sign boxes afterwards.
    fields.Negative = false;
    return ReadCoordinate(fields, unit, step);
}

}  // namespace

TMultiBoard::TMultiBoard(TComponent* owner) : TForm(owner) { BuildLayout(); }

void TMultiBoard::FormShow(TObject*) {
    const CoordinateFieldStyle style = PointCoordinateStyle(DisplayUnit);
    const int rightEdge = MaskEdit6->Left + MaskEdit6->Width;
    groupX_.ApplyStyle(style, rightEdge);
    groupY_.ApplyStyle(style, rightEdge);
    ExchangeData(true);
    Qty1->SetFocus();
    // Must follow ExchangeData(true), which has put the default quantity in its field; earlier,
    // the field would show -1.
    Quantity = -1;
    // Called directly so that the dependent controls match the boxes from the start; this also
    // leaves Mirror1 unchecked.
    Copy1Click(Copy1);
    Rotate1Click(Rotate1);
}

void TMultiBoard::OKBtnClick(TObject*) {
    if (ExchangeData(false)) ModalResult = mrOk;
}

bool TMultiBoard::ExchangeData(bool toFields) {
    const int resolution = PointCoordinateStyle(DisplayUnit).Resolution;
    if (toFields) {
        groupX_.Show(ShowCoordinate(XStep, DisplayUnit, resolution));
        groupY_.Show(ShowCoordinate(YStep, DisplayUnit, resolution));
        Net1->Text = IntToStr(NetShift);
        Qty1->Text = IntToStr(Quantity);
        return true;
    }

    float x = XStep;
    float y = YStep;
    ReadUnsignedStep(groupX_, DisplayUnit, x);
    ReadUnsignedStep(groupY_, DisplayUnit, y);
    // Asks only when both steps are too small. With defaults of 1000 and 800, steps of 1000 and 0
    // pass, as for a single row; 900 and 700 ask. A field that does not convert keeps its default
    // and so never counts as smaller.
    if (x < XStep && y < YStep) {
        const AnsiString text = "X-Shift (" + FloatToStr(x) + ") < Default Width (" + FloatToStr(XStep) + ")" +
                                "  &&  Y-Shift (" + FloatToStr(y) + ") < Default Height (" + FloatToStr(YStep) + ")";
        if (!Ask(text)) return false;
    }
    // A step of 250 with its box checked is stored as -250.
    XStep = CheckBox1->Checked ? -x : x;
    YStep = CheckBox2->Checked ? -y : y;

    const int net = TextToInt(Net1->Text);
    // A negative result leaves NetShift as it was, without a question.
    if (net >= 0) {
        if (net < NetShift && !Ask("Net-Shift (" + IntToStr(net) + ") < Last Net (" + IntToStr(NetShift) + ")"))
            return false;
        NetShift = net;
    }
    const int quantity = TextToInt(Qty1->Text);
    if (quantity >= 0) Quantity = quantity;
    return true;
}

// The second button, No, is the default, so pressing Enter refuses.
bool TMultiBoard::Ask(const AnsiString& text) const {
    return Application->MessageBox(text.c_str(), MessageCaption.c_str(),
                                   MB_YESNO | MB_DEFBUTTON2 | MB_ICONINFORMATION) == IDYES;
}

void TMultiBoard::SpeedButton1Click(TObject*) {
    MaskEdit2->Text = "0";
    MaskEdit6->Text = "0";
}

void TMultiBoard::SpeedButton2Click(TObject*) {
    MaskEdit3->Text = "0";
    MaskEdit7->Text = "0";
}

void TMultiBoard::Copy1Click(TObject*) {
    const bool copy = Copy1->Checked;
    Mirror1->Enabled = copy;
    Mirror1->Checked = false;
    if (copy) Shift1->Checked = false;
}

void TMultiBoard::Shift1Click(TObject*) {
    // Unchecking it restores none of the boxes cleared earlier.
    if (!Shift1->Checked) return;
    Copy1->Checked = false;
    Rotate1->Checked = false;
    Mirror1->Checked = false;
}

void TMultiBoard::Rotate1Click(TObject*) {
    const bool rotate = Rotate1->Checked;
    DegreeLabel->Enabled = rotate;
    Degree1->Enabled = rotate;
    if (rotate) Shift1->Checked = false;
}

void TMultiBoard::Mirror1Click(TObject*) {
    if (Mirror1->Checked) Shift1->Checked = false;
}

// Trims what was typed and replaces anything but the three angles: " 90 " becomes "90", while "45"
// becomes "180".
void TMultiBoard::Degree1Exit(TObject*) {
    const AnsiString text = Degree1->Text.get().Trim();
    Degree1->Text = text;
    if (IsOfferedAngle(text)) return;
    Degree1->ItemIndex = kHalfTurnItem;
    Degree1->Text = "180";
}
