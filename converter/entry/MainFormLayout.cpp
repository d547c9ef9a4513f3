// The design of the import window, before FormShow fits it to the screen.
#include "converter/entry/MainForm.h"

#include "platform/dialogs/FileDialogs.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/HeaderControl.h"
#include "platform/forms/RichEdit.h"

namespace {

constexpr int kBarHeight = 24;

// The traditional Chinese system font, 16 pixels high; its name is in Big5.
void UseConsoleFont(TControl* control) {
    // Detached from the form's font first, so that a later change of that font leaves this one
    // alone.
    control->ParentFont = false;
    // Escapes keep these bytes the same whatever encoding the source is saved in.
    control->Font->Name = "\xB2\xD3\xA9\xFA\xC5\xE9";
    control->Font->Charset = CHINESEBIG5_CHARSET;
    // A negative height measures the characters without their internal leading; a positive one
    // would measure the whole cell.
    control->Font->Height = -16;
}

// Label sections 0 and 2 are centred; their values in 1 and 3 share the rest.
THeaderControl* HeaderRow(TMainForm* form, const char* name, int top) {
    // The form owns the header and frees it, as it does the other controls built here.
    auto* header = new THeaderControl(form);
    header->Name = name;
    header->SetBounds(0, top, form->ClientWidth, kBarHeight);
    header->Style = hsFlat;
    UseConsoleFont(header);
    for (int i = 0; i < 4; ++i) {
        THeaderSection* section = header->Sections->Add();
        const bool label = i % 2 == 0;
        // 2 x 100 + 2 x 169 fills the design width of 538.
        section->Width = label ? 100 : 169;
        section->Alignment = label ? taCenter : taLeftJustify;
        section->AutoSize = !label;
    }
    return header;
}

}  // namespace

// Has to run before the constructor's DoCreate, which fires the OnCreate handler assigned at the
// end.
void TMainForm::BuildLayout() {
    Name = "MainForm";
    Caption = "External  Image Import";
    // Set before the header rows are built, since HeaderRow takes its width from ClientWidth.
    ClientWidth = 538;
    ClientHeight = 356;
    Color = clBtnFace;

    OpenDialog1 = new TOpenDialog(this);
    OpenDialog1->Name = "OpenDialog1";

    HeadCont1 = HeaderRow(this, "HeadCont1", 0);
    HeadCont2 = HeaderRow(this, "HeadCont2", kBarHeight);

    Rich1 = new TRichEdit(this);
    Rich1->Name = "Rich1";
    Rich1->SetBounds(8, 120, 513, 177);
    Rich1->Color = clBlack;
    UseConsoleFont(Rich1);
    Rich1->Lines->Add("");

    PaneBott = new TPanel(this);
    PaneBott->Name = "PaneBott";
    PaneBott->SetBounds(0, 332, 538, kBarHeight);
    PaneBott->Align = alBottom;
    PaneBott->BevelInner = bvRaised;
    PaneBott->BevelOuter = bvLowered;
    PaneBott->Color = clLime;
    UseConsoleFont(PaneBott);

    PaneTop = new TPanel(this);
    PaneTop->Name = "PaneTop";
    // 46 is two bars of 24 less 2, the same overlap that FormShow keeps.
    PaneTop->SetBounds(0, 46, 538, kBarHeight);
    PaneTop->Anchors = TAnchors{akLeft, akTop, akRight};
    PaneTop->BevelInner = bvRaised;
    PaneTop->BevelOuter = bvLowered;
    PaneTop->Color = clAqua;
    UseConsoleFont(PaneTop);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnPaint = [this](TObject* s) { FormPaint(s); };
}
