// The design of the About box: a sunken panel holding the texts, one under
// the other, and OK centred beneath it.
#include "lumivox/DAboutQZForm.h"
#include "lumivox/TextLine.h"

#include "platform/forms/BasicControls.h"
#include "platform/graphics/Font.h"

namespace {

constexpr int kDialogWidth = 340;
constexpr int kDialogHeight = 196;
constexpr int kMargin = 8;
constexpr int kPanelHeight = 140;
constexpr int kLineLeft = 16;
// The panel is 340 - 16 = 324 wide; less 16 on each side, a line gets 292.
constexpr int kLineWidth = kDialogWidth - 2 * kMargin - 2 * kLineLeft;
constexpr int kTitleLineTop = 14, kTitleLineHeight = 24;
constexpr int kLineHeight = 16;
// Tops count from the panel's edge, not the window's. The note line ends at 104 + 16 = 120, inside
// the panel's 140.
constexpr int kVersionLineTop = 48, kCompanyLineTop = 72, kNoteLineTop = 104;
constexpr int kTitleLinePoints = 12;
constexpr int kButtonWidth = 75, kButtonHeight = 25;

TLabel* PanelLine(TDAboutQZForm* form, TPanel* panel, const char* name, int top, int height) {
    return TextLine(form, panel, name, kLineLeft, top, kLineWidth, height);
}

}  // namespace

void TDAboutQZForm::BuildLayout() {
    Name = "DAboutQZForm";
    // Stands only until SetTexts replaces it.
    Caption = "About";
    BorderStyle = bsDialog;
    Position = poMainFormCenter;
    // The client area is sized, not the outer window, so the positions below hold whatever the
    // border's thickness.
    ClientWidth = kDialogWidth;
    ClientHeight = kDialogHeight;

    Panel1 = new TPanel(this);
    Panel1->Name = "Panel1";
    Panel1->Parent = this;
    Panel1->SetBounds(kMargin, kMargin, kDialogWidth - 2 * kMargin, kPanelHeight);
    Panel1->BevelOuter = bvLowered;
    Panel1->Caption = "";

    TitleLabel = PanelLine(this, Panel1, "TitleLabel", kTitleLineTop, kTitleLineHeight);
    TitleLabel->Font->Size = kTitleLinePoints;
    TitleLabel->Font->Style = TFontStyles{fsBold};
    VersionLabel = PanelLine(this, Panel1, "VersionLabel", kVersionLineTop, kLineHeight);
    CompanyLabel = PanelLine(this, Panel1, "CompanyLabel", kCompanyLineTop, kLineHeight);
    NoteLabel = PanelLine(this, Panel1, "NoteLabel", kNoteLineTop, kLineHeight);

    OKButton = new TButton(this);
    OKButton->Name = "OKButton";
    OKButton->Parent = this;
    // Left is (340 - 75) / 2 = 132, the half dropped; top is 196 - 8 - 25 = 163, which leaves 15
    // below the panel's end at 148.
    OKButton->SetBounds((kDialogWidth - kButtonWidth) / 2, kDialogHeight - kMargin - kButtonHeight, kButtonWidth,
                        kButtonHeight);
    OKButton->Caption = "OK";
    OKButton->Default = true;
    // With Default set as well, Enter and Esc both press this button.
    OKButton->Cancel = true;
    // A click ends ShowModal with this result, so no click handler is needed.
    OKButton->ModalResult = mrOk;
}
