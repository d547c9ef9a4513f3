#pragma once
// What the two point inspectors (PointForm, PointForm2) share: the panel of
// the first point (X, Y) and the net, the panel of a second coordinate pair,
// the Edit, OK and Cancel buttons and the display unit, with the captions,
// bevels and unit styles they take when shown.
#include "platform/forms/Form.h"
#include "station/view/CoordinateGroup.h"

class TButton;
class TCheckBox;
class TLabel;
class TMaskEdit;
class TPanel;

class TPointInspector : public TForm {
public:
    TPanel* Panel2 {};
    TLabel* XLabel {};
    TMaskEdit* MaskEdit2 {};
    TMaskEdit* MaskEdit6 {};
    TCheckBox* CheckBox1 {};
    TLabel* YLabel {};
    TMaskEdit* MaskEdit3 {};
    TMaskEdit* MaskEdit7 {};
    TCheckBox* CheckBox2 {};
    TLabel* NetLabel {};
    TMaskEdit* MaskEdit4 {};
    TPanel* Panel3 {};
    TLabel* SecondXLabel {};
    TMaskEdit* MaskEdit12 {};
    TMaskEdit* MaskEdit16 {};
    TCheckBox* CheckBox3 {};
    TLabel* SecondYLabel {};
    TMaskEdit* MaskEdit13 {};
    TMaskEdit* MaskEdit17 {};
    TCheckBox* CheckBox4 {};
    TButton* Edit {};
    TButton* OKBtn {};
    TButton* CancelBtn {};

    // 0 mils, 1 mm (the main window's display unit when the tool shows it).
    int Unit {};

protected:
    explicit TPointInspector(TComponent* owner) : TForm(owner) {}

    // The second pair's labels: their design names and captions.
    struct SecondPairLabels {
        const char* xName;
        const char* xCaption;
        const char* yName;
        const char* yCaption;
    };
    // Both panels at `top`, with rows left below the shared ones for the
    // form's own fields.
    void BuildFieldPanels(int top, int firstRows, int secondRows, const SecondPairLabels& labels);
    // Edit (no result), OK (the default button, with `okResult`) and Cancel.
    void BuildButtons(int top, int okResult);
    // Captions of the shared rows and buttons from the message table, the
    // panels without bevels, the fields in the masks and widths of Unit.
    void PrepareShow();

    CoordinateGroup groupX_, groupY_, groupSecondX_, groupSecondY_;
};
