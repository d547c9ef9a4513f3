#pragma once
// "Delete": what the Add/Delete tool's region deletes (APS points, parts
// points or the Gerber image) and how (what lies inside the region, or what
// lies outside it). Created by the tool for one use.
#include "platform/forms/Form.h"

class TButton;
class TRadioGroup;

class TDeleteDataForm : public TForm {
public:
    // Item1's indexes.
    static constexpr int ItemAps = 0;
    static constexpr int ItemParts = 1;
    static constexpr int ItemGerberImage = 2;
    // Method1's indexes.
    static constexpr int MethodInside = 0;   // "Delete"
    static constexpr int MethodOutside = 1;  // "Border"

    explicit TDeleteDataForm(TComponent* owner);

    TRadioGroup* Item1 {};
    TRadioGroup* Method1 {};
    TButton* OKBtn {};
    TButton* CancelBtn {};

private:
    void BuildLayout();
};
