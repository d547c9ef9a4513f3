// The design of the About box: a sunken panel holding the texts, one under
// the other, and OK centred beneath it.
#include "lumivox/DAboutQZForm.h"
#include "lumivox/TextLine.h"

#include "platform/forms/BasicControls.h"
#include "platform/graphics/Font.h"

namespace {

constexpr int kClientWidth = 340;
constexpr int kClientHeight = 196;
constexpr int kMargin = 8;
constexpr int kPanelHeight = 140;
constexpr int kTextLeft = 16;
constexpr int kTextWidth = kClientWidth - 2 * kMargin - 2 * kTextLeft;
constexpr int kTitleTop = 14, kTitleHeight = 24;
constexpr int kLineHeight = 16;
constexpr int kVersionTop = 48, kCompanyTop = 72, kNoteTop = 104;
constexpr int kTitlePoints = 12;
constexpr int kButtonWidth = 75, kButtonHeight = 25;

TLabel* PanelLine(TDAboutQZForm* form, TPanel* panel, const char* name, int top, int height) {
    return TextLine(form, panel, name, kTextLeft, top, kTextWidth, height);
}

}  // namespace

void TDAboutQZForm::BuildLayout() {
    Name = "DAboutQZForm";
    Caption = "About";
    BorderStyle = bsDialog;
    Position = poMainFormCenter;
    ClientWidth = kClientWidth;
    ClientHeight = kClientHeight;

    Panel1 = new TPanel(this);
    Panel1->Name = "Panel1";
    Panel1->Parent = this;
    Panel1->SetBounds(kMargin, kMargin, kClientWidth - 2 * kMargin, kPanelHeight);
    Panel1->BevelOuter = bvLowered;
    Panel1->Caption = "";

    TitleLabel = PanelLine(this, Panel1, "TitleLabel", kTitleTop, kTitleHeight);
    TitleLabel->Font->Size = kTitlePoints;
    TitleLabel->Font->Style = TFontStyles{fsBold};
    VersionLabel = PanelLine(this, Panel1, "VersionLabel", kVersionTop, kLineHeight);
    CompanyLabel = PanelLine(this, Panel1, "CompanyLabel", kCompanyTop, kLineHeight);
    NoteLabel = PanelLine(this, Panel1, "NoteLabel", kNoteTop, kLineHeight);

    OKButton = new TButton(this);
    OKButton->Name = "OKButton";
    OKButton->Parent = this;
    OKButton->SetBounds((kClientWidth - kButtonWidth) / 2, kClientHeight - kMargin - kButtonHeight, kButtonWidth,
                        kButtonHeight);
    OKButton->Caption = "OK";
    OKButton->Default = true;
    OKButton->Cancel = true;
    OKButton->ModalResult = mrOk;
}
