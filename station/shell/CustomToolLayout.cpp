// The design of "Customize Tool": the list on the left, Add, Edit, Delete
// and OK down the right, and the list's pop-up with Sort.
#include "platform/forms/BasicControls.h"
#include "platform/forms/ListView.h"
#include "platform/forms/Menus.h"
#include "station/shell/CustomTool.h"
#include "station/common/PlaceControl.h"

namespace {

constexpr int kMargin = 8;
constexpr int kClientWidth = 360;
constexpr int kClientHeight = 220;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kButtonGap = 8;
// Measured from the right edge: 360 - 8 - 75 = 277.
constexpr int kButtonLeft = kClientWidth - kMargin - kButtonWidth;
// One margin on each side of the list: 277 - 16 = 261.
constexpr int kListWidth = kButtonLeft - 2 * kMargin;

// Rows count from 0 and lie 25 + 8 = 33 pixels apart, so rows 0, 1 and 2 have their tops at 8, 41
// and 74.
TButton* NewButton(TCustomTool* form, const char* name, const char* caption, int row) {
    auto* button = Place<TButton>(form, form, name, kButtonLeft, kMargin + row * (kButtonHeight + kButtonGap),
                                  kButtonWidth, kButtonHeight);
    button->Caption = caption;
    return button;
}

}  // namespace

// Creates the controls that AddRow and the handlers use without a null check, so the constructor
// calls it before anything else can reach them.
void TCustomTool::BuildLayout() {
    Name = "CustomTool";
    Caption = "Customize Tool";
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    ClientWidth = kClientWidth;
    ClientHeight = kClientHeight;

    ListView1 = Place<TListView>(this, this, "ListView1", kMargin, kMargin, kListWidth, kClientHeight - 2 * kMargin);
    // This style shows captions only; the program in the sub-item is seen through Edit.
    ListView1->ViewStyle = vsList;
    // Titles cannot be changed in place, which leaves Edit1Click as the way to alter a row.
    ListView1->ReadOnly = true;
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    // The selection can also move by keyboard, without a click; this keeps Edit and Delete in step
    // with it.
    ListView1->OnChange = [this](TObject* s, TListItem*, TItemChange) { ListView1Click(s); };
    // A double click that leaves no row selected is harmless, as Edit1Click then returns at once.
    ListView1->OnDblClick = [this](TObject* s) { Edit1Click(s); };

    Add1 = NewButton(this, "Add1", "&Add", 0);
    Add1->OnClick = [this](TObject* s) { Add1Click(s); };
    Edit1 = NewButton(this, "Edit1", "&Edit", 1);
    Edit1->OnClick = [this](TObject* s) { Edit1Click(s); };
    Delete1 = NewButton(this, "Delete1", "&Delete", 2);
    Delete1->OnClick = [this](TObject* s) { Delete1Click(s); };
    // Stands apart from the rows above, at 220 - 8 - 25 = 187, and needs no handler: its
    // ModalResult ends ShowModal.
    OKBtn = Place<TButton>(this, this, "OKBtn", kButtonLeft, kClientHeight - kMargin - kButtonHeight, kButtonWidth,
                           kButtonHeight);
    OKBtn->Caption = "OK";
    OKBtn->ModalResult = mrOk;

    // The form owns the pop-up and its item and frees them with itself.
    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->Name = "PopupMenu1";
    Sort1 = new TMenuItem(this);
    Sort1->Name = "Sort1";
    Sort1->Caption = "Sort";
    Sort1->OnClick = [this](TObject* s) { Sort1Click(s); };
    PopupMenu1->Items->Add(Sort1);
    ListView1->PopupMenu = PopupMenu1;

    OnShow = [this](TObject* s) { FormShow(s); };
}
