// Creating and showing the BOM window: the language, the rectangle from the
// settings or the work window, the fonts, captions and settings, the button
// states, and the first read at once; the layout, resizing and the splitter.
#include "cadreader/bom/BomForm.h"

#include "cadreader/bom/BomSettings.h"
#include "cadreader/entry/CallState.h"
#include "cadreader/entry/LibraryTables.h"
#include "cadreader/work/FontSet.h"
#include "cadreader/work/WorkForm.h"
#include "cadreader/work/WorkSettings.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Menus.h"
#include "platform/forms/RichEdit.h"
#include "platform/system/registry/Registry.h"

#include <algorithm>

using QzRdCad::BindMessageTables;
using QzRdCad::ChooseMessageTable;
using QzRdCad::FontMode;
using QzRdCad::FontModeChinese;
using QzRdCad::FontModeDefault;
using QzRdCad::KeepOnScreen;
namespace MessageRow = QzRdCad::MessageRow;
using QzRdCad::MessageText;
using QzRdCad::ReadLangMode;

// Construction builds the controls and sets defaults; each showing then places the window, applies
// captions and stored settings, lays out the panes and starts a first read. The splitter's left
// edge is the one value from which ArrangeBomControls derives the other pane positions, so
// resizing and dragging set it and then call that method. A first read that is cancelled sets a
// flag during the showing, and FormPaint acts on it by closing the window.
TfrmBom* frmBom = nullptr;

namespace {

// For a width of 800 the splitter starts at (800 - 12) * 0.6, cut to 472.
constexpr double kFirstGridShare = 0.6;
constexpr int kFrameAllowance = 12;
constexpr int kSplitterWidth = 5;
constexpr int kFontSize = 10;
constexpr int kSmallButtonFontSize = 8;
constexpr int kPanelMargin = 12;
constexpr int kLeastGridWidth = 100;
constexpr int kPaneRoom = 120;
constexpr int kBottomMargin = 45;
constexpr int kRightMargin = 9;
constexpr int kLeastWidth = 320;
constexpr int kLeastHeight = 240;
constexpr int kResizeAllowance = 8;
constexpr TColor kTitleColor = clBlue;

// Ties a component's name to the message row of its caption, so controls and menu items can share
// one table.
struct CaptionRow {
    const char* component;
    int row;
};

// A row may serve several components, as 744 does for the search item of both menus.
constexpr CaptionRow kCaptions[] = {
    {"statTxtL", 725}, {"statText", 726},                                             // "Title: ", "Percentage: "
    {"btnBomRead", 731}, {"btnBomTran", 728}, {"btnBomOk", 804}, {"btnBomCancel", 805},
    {"labSetTitle", 806},                                                             // "[ Trans Setup ]"
    {"labPart", 807}, {"labCont", 808}, {"labMuchStr", 809}, {"labPartStr", 810},
    {"chkBoxUpCase", 718},                                                            // "Disable UpperCase:"
    {"labPartDispMode", 812}, {"RBtnFullPart", 813}, {"RBtnMainPart", 814},
    {"labBomNotSetData", 815}, {"RBtnNoReplCont", 816}, {"RBtnReplCont", 817},
    {"labContTrans", 818}, {"RBtnUseTranTab", 820}, {"labBomTranTab", 821}, {"RBtnOpenFile", 822},
    {"popBomGSort", 742}, {"popBomGUnSort", 743}, {"popBomGFind", 744},
    {"popBomModify", 746}, {"popBomDelete", 747}, {"popBomDelRow", 748},
    {"popBomGFont", 751}, {"popBomRFont", 751}, {"popBomGColor", 752}, {"popBomRColor", 752},
    {"popBomRdBom", 739}, {"popBomRTran", 754}, {"popBomRFind", 744},
    {"popBomRMkStr", 755}, {"popBomUnMkStr", 756},
};

}  // namespace

// Moves first and shrinks only if it must. On a screen of 1024, start 900 with size 800 becomes
// start 224 with the size kept; size 1200 becomes 1024 at start 0. The start cannot end below 0,
// because the size is cut to the screen before the subtraction.
void QzRdCad::KeepOnScreen(int& start, int& size, int screen) {
    start = std::max(start, 0);
    if (start + size > screen) {
        size = std::min(size, screen);
        start = screen - size;
    }
}

// BuildLayout goes first, so the controls exist before any state is set.
TfrmBom::TfrmBom(TComponent* owner) : TForm(owner) {
    BuildLayout();
    FormCreate(this);
}

void TfrmBom::FormCreate(TObject*) {
    LangMode = 0;
    // Without bound tables the language stays 0 and no table is chosen.
    if (BindMessageTables()) {
        LangMode = ReadLangMode(true);
        ChooseMessageTable(LangMode);
    }
    // These values stand when the settings hold no usable record.
    DeleteOriginal = 0;
    FullName = 1;
    UseFileTransform = 0;
    ConversionPending = false;
    WorkGridSorted = false;
    autoRead_ = false;
    closeAtFirstPaint_ = false;
    dragging_ = false;
    // Keeps ArrangeBomControls idle until FormShow has placed the window.
    layoutAllowed_ = false;
    arranging_ = false;
    selectCount_ = 0;
}

void TfrmBom::PlaceBomWindow(TRegistry* settings) {
    const int screenWidth = Screen->Width;
    const int screenHeight = Screen->Height;
    int left = 0, top = 0, width = Width, height = Height;
    // Sits a sixteenth inside the work window on each side: a work window 1600 wide at 0 gives
    // left 100 and width 1400.
    if (frmWork) {
        left = frmWork->Left + frmWork->Width / 16;
        top = frmWork->Top + frmWork->Height / 16;
        width = frmWork->Width - frmWork->Width / 8;
        height = frmWork->Height - frmWork->Height / 8;
    }
    ReadSetting(settings, "FormTop", top);
    ReadSetting(settings, "FormLeft", left);
    ReadSetting(settings, "FormWidth", width);
    ReadSetting(settings, "FormHeight", height);
    // Comes after the stored values, which may date from a larger screen.
    KeepOnScreen(left, width, screenWidth);
    KeepOnScreen(top, height, screenHeight);
    SetBounds(left, top, width, height);
}

void TfrmBom::ApplyCaptions() {
    Caption = MessageText(MessageRow::LoadBomData);
    for (const CaptionRow& c : kCaptions) {
        // A name that is not found gives null, fails both casts and is skipped.
        TComponent* component = FindComponent(c.component);
        // Menu items are not controls, hence the second cast.
        if (auto* control = dynamic_cast<TControl*>(component)) control->Caption = MessageText(c.row);
        else if (auto* item = dynamic_cast<TMenuItem*>(component)) item->Caption = MessageText(c.row);
    }
    if (FontMode == FontModeDefault)
        for (TButton* button : {btnBomRead, btnBomTran, btnBomOk, btnBomCancel})
            button->Font->Size = kSmallButtonFontSize;
}

// Must run after FormShow has set the default fonts, or those would replace the restored ones.
void TfrmBom::ReadBomSettings(TRegistry* settings) {
    if (!settings) return;
    RestoreFont(*settings, "GridFontSet", "GridFontName", *StrGridBom);
    RestoreFont(*settings, "RichFontSet", "RichFontName", *RichEditBom);
    BomSetParameter stored{};
    try {
        // The record is taken only if both the stored size and the bytes read match the structure,
        // so one of another length changes nothing.
        if (settings->GetDataSize("BomSetParameter") == static_cast<int>(sizeof stored) &&
            settings->ReadBinaryData("BomSetParameter", &stored, sizeof stored) == static_cast<int>(sizeof stored)) {
            edtPart->Text = AnsiString(stored.PartsField);
            edtCont->Text = AnsiString(stored.ContentsField);
            chkBoxUpCase->Checked = stored.CaseDistinct != 0;
            DeleteOriginal = stored.DeleteOriginal;
            FullName = stored.FullName;
            UseFileTransform = stored.UseFileTransform;
        }
    } catch (const ERegistryException&) {
        // A value of another type is not the record: the defaults stay.
    }
    AnsiString text;
    // The box is changed only when the read reports a value; otherwise it keeps its text.
    if (ReadSetting(settings, "BomTranMuchStr", text)) edtMuchStr->Text = text;
    if (ReadSetting(settings, "BomTranPartStr", text)) edtPartStr->Text = text;
    ReadSetting(settings, "BomTranTabName", TranTabName);
}

void TfrmBom::FormShow(TObject*) {
    TRegistry registry;
    registry.RootKey = HKEY_LOCAL_MACHINE;
    // Null stands for settings that could not be opened; ReadBomSettings then returns at once.
    TRegistry* settings = registry.OpenKeyReadOnly(kBomSettingsKey) ? &registry : nullptr;

    PlaceBomWindow(settings);

    StrGridBom->Left = 0;
    StrGridBom->Top = 0;
    // Drops the rows left from an earlier showing.
    StrGridBom->RowCount = 1;
    PanelMoveBom->Top = StrGridBom->Top;
    PanelMoveBom->Left = static_cast<int>((Width - kFrameAllowance) * kFirstGridShare);
    PanelMoveBom->Width = kSplitterWidth;
    RichEditBom->Top = StrGridBom->Top;
    RichEditBom->Height = StrGridBom->Height;
    RichEditBom->Lines->Clear();
    RichEditBom->ReadOnly = false;
    // The element type is spelled out because the two pointers are of different classes and none
    // could be deduced.
    for (TControl* control : std::initializer_list<TControl*>{RichEditBom, StrGridBom}) {
        control->Font->Size = kFontSize;
        if (FontMode == FontModeChinese) {
            control->Font->Name = kChineseFace;
            control->Font->Charset = CHINESEBIG5_CHARSET;
        }
    }
    ApplyCaptions();
    ReadBomSettings(settings);
    // Closed before the first read, which opens the same key on its own.
    registry.CloseKey();

    (DeleteOriginal == 1 ? RBtnReplCont : RBtnNoReplCont)->Checked = true;
    (FullName == 1 ? RBtnFullPart : RBtnMainPart)->Checked = true;
    RBtnUseTranTab->Checked = UseFileTransform != 0;
    editBomTranTab->Text = TranTabName;

    btnBomRead->Enabled = true;
    btnBomCancel->Enabled = true;
    // Both stay off until ShowReadFile has a file; it enables the conversion but not OK. They must
    // be set before the read below, which would otherwise be undone.
    btnBomTran->Enabled = false;
    btnBomOk->Enabled = false;
    // Must precede the call below and the first read, since both lay out the panes.
    layoutAllowed_ = true;
    ArrangeBomControls();

    // Set before the read, because btnBomReadClick asks for a close on cancel only while this flag
    // is on.
    autoRead_ = true;
    btnBomReadClick(this);

    labSetTitle->Font->Color = kTitleColor;
    RBtnUseTranTab->Checked = false;
    UseFileTranPanel->Visible = false;
    UseFileTranPanel->Enabled = false;
    UseFileTransform = 0;
    // With the design sizes this is 38 + 192 + 12 = 242.
    PanelBomCtl->Height = Panel1->Top + Panel1->Height + kPanelMargin;
    PanelBomBtn->Height = PanelBomCtl->Height;
}

// The order matters: each step uses positions set by the ones before, starting from the splitter.
void TfrmBom::ArrangeBomControls() {
    // The second flag stops a nested call if a change of bounds below leads back here.
    if (!layoutAllowed_ || arranging_) return;
    arranging_ = true;
    // At a width of 800 the splitter is held between 100 and 680. The right-hand limit is applied
    // last and wins if the two conflict.
    PanelMoveBom->Left = std::min(std::max(PanelMoveBom->Left.get(), kLeastGridWidth), Width - kPaneRoom);
    StrGridBom->Width = PanelMoveBom->Left;
    StrGridBom->Height = Height - kBottomMargin;
    PanelMoveBom->Height = StrGridBom->Height;
    RichEditBom->Left = StrGridBom->Width + PanelMoveBom->Width - 1;
    // With the design width and splitter this is 800 - 444 - 9 = 347.
    RichEditBom->Width = Width - RichEditBom->Left - kRightMargin;
    RichEditBom->Height = StrGridBom->Height - PanelBomBtn->Height - 1;
    PanelBomBtn->Top = RichEditBom->Height;
    PanelBomBtn->Left = RichEditBom->Left + 1;
    PanelBomBtn->Width = RichEditBom->Width - 1;
    // Keeps the right edge in view: a parent 314 wide gives 314 - 330 = -16, which cuts off the
    // left side instead.
    PanelBomCtl->Left = PanelBomBtn->Width - PanelBomCtl->Width;
    arranging_ = false;
}

void TfrmBom::FormResize(TObject*) {
    if (Width < kLeastWidth) Width = kLeastWidth;
    if (Height < kLeastHeight) Height = kLeastHeight;
    const int total = StrGridBom->Width + RichEditBom->Width + PanelMoveBom->Width;
    // Keeps the grid's share of the width. Panes of 440, 5 and 347 total 792, which is 800 - 8, so
    // an unchanged width leaves the splitter at 440, while a width of 1000 moves it to 551. The
    // test prevents a division by zero.
    if (total > 0)
        PanelMoveBom->Left =
            static_cast<int>(static_cast<double>(Width - kResizeAllowance) * StrGridBom->Width / total);
    ArrangeBomControls();
}

// x counts from the splitter's own left edge, so it records where on the bar it was gripped.
void TfrmBom::PanelMoveBomMouseDown(TObject*, TMouseButton, TShiftState, int x, int) {
    dragging_ = true;
    dragStartX_ = x;
}

void TfrmBom::PanelMoveBomMouseMove(TObject*, TShiftState, int x, int) {
    // Since x moves along with the bar, only its difference from the grip is added: gripped at 2
    // and now at 7 means 5 to the right.
    if (dragging_) PanelMoveBom->Left = PanelMoveBom->Left + x - dragStartX_;
}

void TfrmBom::PanelMoveBomMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
    dragging_ = false;
    // The panes follow only on release, when the position is also brought within its limits.
    ArrangeBomControls();
}

void TfrmBom::FormPaint(TObject*) {
    const bool close = autoRead_ && closeAtFirstPaint_;
    // Both flags are cleared before Close, so a later paint does not close the window again and a
    // later cancelled read leaves it open.
    autoRead_ = false;
    closeAtFirstPaint_ = false;
    if (close) Close();
}
