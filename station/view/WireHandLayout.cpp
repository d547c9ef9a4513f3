// The palette's design: the panel of the parts ID and contents on top, the
// notebook of direction pages below it, and the hidden menu whose Cancel
// takes Esc.
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PageControl.h"
#include "platform/forms/VirtualKeys.h"
#include "station/view/ValueUnitMenu.h"
#include "station/view/WireHand.h"
#include "station/view/WireHandPictures.h"

#include <string>

namespace {

// Two rows fit: the second edit starts at 5 + 25 = 30 and ends at 51, which leaves 6 pixels below
// it.
constexpr int kPanelHeight = 57;
constexpr int kButtonSide = 34;
// Two wide buttons fill a row exactly as four square ones do: 2 * 68 = 4 * 34 = 136.
constexpr int kWideButtonWidth = 2 * kButtonSide;
constexpr int kButtonsPerRow = 4;
// This width of 136 is also the client width of the form, so a full row of buttons leaves no gap
// at the right.
constexpr int kCancelWidth = kButtonsPerRow * kButtonSide;
constexpr int kCancelHeight = 25;
// Parts ID and contents take at most this many characters when typed.
constexpr int kTypedTextLength = 15;
constexpr int kLabelLeft = 3;
constexpr int kLabelWidth = 52;
// The edit starts at 3 + 52 + 2 = 57 and is 136 - 57 - 3 = 76 wide, so it keeps the same margin of
// 3 at the right as the label has at the left.
constexpr int kEditLeft = kLabelLeft + kLabelWidth + 2;
constexpr int kEditWidth = kCancelWidth - kEditLeft - 3;
constexpr int kEditHeight = 21;
constexpr int kFirstRowTop = 5;
constexpr int kRowStep = 25;

// A name's position here becomes its page index, so the order has to agree with the page constants
// BuildLayout passes to Page().
const char* const kPageNames[TWireHand::PageCount] = {"Default",    "WireMap",      "SMDWireMap",     "ChnbDir",
                                                     "CopyRotate", "PermuteParts", "TransistorParts"};

// The page is both owner and parent: it shows the button and frees it. No click handler is set
// here; BuildLayout connects them all at the end.
TSpeedButton* NewButton(TWinControl* page, const std::string& name, int tag, int left, int top, int width,
                        int height) {
    auto* button = new TSpeedButton(page);
    button->Parent = page;
    button->Name = name.c_str();
    button->Tag = tag;
    button->SetBounds(left, top, width, height);
    return button;
}

// A direction button in rows of four.
TSpeedButton* NewDirection(TWinControl* page, const std::string& name, int tag, int slot) {
    // Slots count from 0, left to right and then down: slot 5 gives column 5 % 4 = 1 and row 5 / 4
    // = 1, so the button sits at (34, 34).
    return NewButton(page, name, tag, (slot % kButtonsPerRow) * kButtonSide, (slot / kButtonsPerRow) * kButtonSide,
                     kButtonSide, kButtonSide);
}

// The Cancel button under `rows` rows of direction buttons.
TSpeedButton* NewCancel(TWinControl* page, const std::string& name, int rows) {
    // Cancel spans the whole row. With two rows of directions its top is 2 * 34 = 68.
    TSpeedButton* button = NewButton(page, name, 0, 0, rows * kButtonSide, kCancelWidth, kCancelHeight);
    button->Caption = "Cancel";
    return button;
}

// The label and edit pointers are taken by reference, so the new controls land directly in the
// form's own fields. Row 0 is the upper one.
void NewRow(TWinControl* panel, TLabel*& label, const char* labelName, const char* caption, TEdit*& edit,
            const char* editName, int row) {
    const int top = kFirstRowTop + row * kRowStep;
    label = new TLabel(panel);
    label->Parent = panel;
    label->Name = labelName;
    // The label starts 3 pixels lower than the edit so that its text lines up with the text inside
    // the edit's frame.
    label->SetBounds(kLabelLeft, top + 3, kLabelWidth, 16);
    label->Caption = caption;
    edit = new TEdit(panel);
    edit->Parent = panel;
    edit->Name = editName;
    edit->SetBounds(kEditLeft, top, kEditWidth, kEditHeight);
    edit->MaxLength = kTypedTextLength;
}

}  // namespace

void TWireHand::BuildLayout() {
    Name = "WireHand";
    Caption = "//Wire Hand";
    BorderStyle = bsNone;
    Position = poDesigned;
    ClientWidth = kCancelWidth;
    // 57 + 68 + 25 = 150, the height for pages with two rows of directions. Pages with one row
    // leave 34 pixels free below their Cancel.
    ClientHeight = kPanelHeight + 2 * kButtonSide + kCancelHeight;

    Panel1 = new TPanel(this);
    Panel1->Name = "Panel1";
    Panel1->Parent = this;
    Panel1->Caption = "";
    Panel1->Align = alTop;
    Panel1->Height = kPanelHeight;
    NewRow(Panel1, Label1, "Label1", "Parts ID", Edit1, "Edit1", 0);
    NewRow(Panel1, Label2, "Label2", "Contents", Edit2, "Edit2", 1);

    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->Name = "PopupMenu1";
    // The unit items share one handler, and the menu opens from the contents field alone, not from
    // the parts ID.
    AddValueUnitItems(this, PopupMenu1->Items, [this](TObject* s) { ohm1Click(s); });
    Edit2->PopupMenu = PopupMenu1;

    Notebook1 = new TNotebook(this);
    Notebook1->Name = "Notebook1";
    Notebook1->Parent = this;
    Notebook1->Align = alClient;
    Notebook1->Pages->Clear();   // a new notebook has one page, "Default"
    // The pages have to exist before the Page() calls below can fetch them and put buttons on
    // them.
    for (const char* page : kPageNames) Notebook1->Pages->Add(page);

    // All direction buttons share this handler. Tags start again at 0 on each page, so a tag
    // identifies a button only together with its page.
    const TNotifyEvent direction = [this](TObject* s) { SpeedButton1Click(s); };
    const TNotifyEvent cancel = [this](TObject* s) { SpeedButton9Click(s); };

    TPage* page = Notebook1->Page(PageDefault);
    // Pointers to the form's fields let the loop create the four buttons and store each one under
    // its own name. Index 0 gives SpeedButton11 with tag 0, index 3 gives SpeedButton14 with tag
    // 3.
    TSpeedButton** hands[] = {&SpeedButton11, &SpeedButton12, &SpeedButton13, &SpeedButton14};
    for (int i = 0; i < 4; ++i) {
        *hands[i] = NewDirection(page, "SpeedButton" + std::to_string(11 + i), i, i);
        DrawHandPicture((*hands[i])->Glyph, i);
    }
    SpeedButton10 = NewCancel(page, "SpeedButton10", 1);

    page = Notebook1->Page(PageSmdWireMap);
    for (int i = 0; i < 8; ++i) {
        // One index serves as array position, tag, slot and picture number, so the picture on a
        // button matches the direction its tag stands for.
        SmdButtons[i] = NewDirection(page, "SpeedButton" + std::to_string(30 + i), i, i);
        DrawSmdPicture(SmdButtons[i]->Glyph, i);
    }
    SpeedButton24 = NewCancel(page, "SpeedButton24", 2);

    page = Notebook1->Page(PageCopyRotate);
    // Two buttons of double width share the row. Their tags are 0 and 7, not 0 and 1, so a tag
    // here is not a position.
    SpeedButton1 = NewButton(page, "SpeedButton1", 0, 0, 0, kWideButtonWidth, kButtonSide);
    SpeedButton2 = NewButton(page, "SpeedButton2", 7, kWideButtonWidth, 0, kWideButtonWidth, kButtonSide);
    SpeedButton3 = NewCancel(page, "SpeedButton3", 1);

    page = Notebook1->Page(PagePermuteParts);
    for (int i = 0; i < 8; ++i) {
        PermutePartsBtn[i] = NewDirection(page, "PermutePartsBtn" + std::to_string(1 + i), i, i);
        DrawPermutePicture(PermutePartsBtn[i]->Glyph, i);
    }
    PermutePartsCancelBtn = NewCancel(page, "PermutePartsCancelBtn", 2);

    page = Notebook1->Page(PageTransistorParts);
    for (int i = 0; i < 8; ++i) {
        TransistorPartBtn[i] = NewDirection(page, "TransistorPartBtn" + std::to_string(1 + i), i, i);
        DrawTransistorPicture(TransistorPartBtn[i]->Glyph, i);
    }
    TransistorPartCancel = NewCancel(page, "TransistorPartCancel", 2);

    // The list copies the pointers, so this loop must come after every button in it has been
    // created.
    for (TSpeedButton* button : {SpeedButton11, SpeedButton12, SpeedButton13, SpeedButton14, SpeedButton1,
                                 SpeedButton2})
        button->OnClick = direction;
    // The arrays decay to pointers here and lose their length, which is why the count of 8 is
    // repeated.
    for (TSpeedButton** row : {SmdButtons, PermutePartsBtn, TransistorPartBtn})
        for (int i = 0; i < 8; ++i) row[i]->OnClick = direction;
    for (TSpeedButton* button : {SpeedButton10, SpeedButton24, SpeedButton3, PermutePartsCancelBtn,
                                 TransistorPartCancel})
        button->OnClick = cancel;
    Notebook1->PageIndex = PageDefault;

    MainMenu1 = new TMainMenu(this);
    MainMenu1->Name = "MainMenu1";
    Hand1 = new TMenuItem(this);
    Hand1->Name = "Hand1";
    Hand1->Caption = "Hand";
    // The menu stays out of sight; it exists to carry the shortcut of its item.
    Hand1->Visible = false;
    MainMenu1->Items->Add(Hand1);
    Cancel1 = new TMenuItem(this);
    Cancel1->Name = "Cancel1";
    Cancel1->Caption = "Cancel";
    Cancel1->ShortCut = ShortCut(VK_ESCAPE, {});
    // Esc ends in the same handler as the Cancel buttons, so both ways out behave alike.
    Cancel1->OnClick = cancel;
    Hand1->Add(Cancel1);
    Menu = MainMenu1;

    OnShow = [this](TObject* s) { FormShow(s); };
}
