#pragma once
// "Unit Adj": which data to rescale (APS points, parts points or the Gerber
// image), by which factor and whether to multiply or divide; for the image,
// the panel's popup says whether flashes and other records take part.
// Created by the board window's Unit Adjust for one use.
#include "platform/forms/Form.h"

class TButton;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TRadioGroup;

class TUnitAdjForm : public TForm {
public:
    // Item1's indexes.
    static constexpr int ItemAps = 0;
    static constexpr int ItemParts = 1;
    static constexpr int ItemGerberImage = 2;
    // Method1's index that divides; the other multiplies.
    static constexpr int MethodDivide = 1;

    explicit TUnitAdjForm(TComponent* owner);

    TRadioGroup* Item1 {};
    TRadioGroup* Factor1 {};
    TRadioGroup* Method1 {};
    TPanel* Panel1 {};
    TPopupMenu* PopupMenu1 {};
    TMenuItem* FlashData1 {};
    TMenuItem* LineData1 {};
    TButton* OKBtn {};
    TButton* CancelBtn {};

    // The three indexes chosen; -1 until OK.
    int ItemResult = -1;
    int FactorResult = -1;
    int MethodResult = -1;

    void FormShow(TObject* Sender);
    void OKBtnClick(TObject* Sender);
    // A click on the panel chooses the Gerber image.
    void Panel1Click(TObject* Sender);
    // Either popup item: its check mark toggles.
    void FlashData1Click(TObject* Sender);

private:
    void BuildLayout();
};
