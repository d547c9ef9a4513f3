/*
 * Runs the main window from construction to closing and keeps its key-in note grid, its layer
 * check list and the popup copy of the File menu. The constructor builds the layout, has
 * FormCreate bind the message tables and choose the language, then fills in the defaults. FormShow
 * loads the stored settings and brings captions, bars, views and the note grid into line, so it
 * needs all that the constructor made. FormCloseQuery saves the settings and closes the boards one
 * by one; a refusal keeps the window open. The form owns LayerList from FormCreate until
 * FormDestroy or the destructor.
 */
#include "station/shell/Form1.h"

#include "messages/MessageTables.h"
#include "platform/forms/Application.h"
#include "platform/forms/Bars.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/CheckListBox.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Choices.h"
#include "platform/forms/Images.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PageControl.h"
#include "platform/forms/PaintBox.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/StringGrid.h"
#include "platform/forms/Timer.h"
#include "platform/system/types/Clock.h"
#include "platform/system/text/StringList.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/text/SysText.h"
#include "station/document/Form2.h"
#include "station/document/SelLayerFile.h"
#include "station/repair/KeyInForm.h"
#include "station/shell/FileVersionText.h"
#include "station/shell/LanguageChoice.h"
#include "station/shell/ParaForm.h"
#include "station/common/MessageRows.h"

#include <algorithm>

TForm1* Form1 = nullptr;

// The constructor copies TSelLayerFile::DefaultColors by this count, so a difference would leave
// colours out or read past the table.
static_assert(TForm1::LayerColorCount == TSelLayerFile::ColorCount);

void SetEditionFlag(TForm1* form) { form->BaseEdition = 0; }

// BuildLayout must come first, because the lines after it use the controls it creates. FormCreate
// is called directly here, and the defaults below are still set when it returns early.
TForm1::TForm1(TComponent* owner) : TForm(owner) {
    BuildLayout();
    FormCreate(this);

    ChildCount = 0;
    BoardPath = "";
    DisplayUnit = 0;
    ReopenNext2 = 0;
    ReopenNext = 0;
    MaxNetNumber = -999;
    Notebook2->PageIndex = 0;
    Notebook2->Enabled = false;
    Application->HintHidePause = 100000;
    CompanyText = "Corvane";
    VersionText = "2.4.0.5";
    AnsiString fileVersion;
    // Without a readable version resource fileVersion stays empty, and the fixed text above is
    // kept.
    if (GetFileVersionText("WQzQrnX.exe", fileVersion) && fileVersion.Length() > 1) VersionText = fileVersion;
    ProgramFolder = GetProgramFolder();
    NoConvertedLayers = 1;
    LayerDragActive = 0;
    LayerDragIndex = -1;
    // Taken right after the layout is built, while the Tool menu holds no user tools yet; those go
    // behind the items counted here.
    FixedToolItemCount = Tool1->Count;
    BoardName = "";
    LayerListFile = "";
    CoolBarAlignType = 0;
    SearchWindowScale = 4;
    ViewWindowScale = 4;
    SearchWindowMarkStyle = 0;
    ViewWindowMarkStyle = 0;
    DrawingMarkStyle = 0;
    for (int i = 0; i < LayerColorCount; ++i) LayerColors[i] = TSelLayerFile::DefaultColors[i];
    SetupLayerColors(-1);
    ApplyExtendedEditionLayout();
    DataFolder = "C:\\WinQrnX.qzl";
    if (PanelBar1) PanelBar1->Color = clPurple;
    RegistryRoot = "\\SOFTWARE\\Corvane\\WQZQRNX";
    ChildDrawMark = 0;
    ChildMarkStyle = 0;
    BindBoardOpeningItems();
}

// FormDestroy may have freed the list already. It leaves a null pointer, and deleting null does
// nothing, so the list is freed once in either case.
TForm1::~TForm1() {
    delete LayerList;
    LayerList = nullptr;
    // The board window, freed after this body, finds no main window to update.
    if (Form1 == this) Form1 = nullptr;
}

// LangMode is -1 until the message tables are bound, since the language is chosen from bound
// tables only. When binding throws, the program is told to end, LangMode stays -1 and LayerList
// exists all the same.
void TForm1::FormCreate(TObject*) {
    SetEditionFlag(this);
    LayerList = new TStringList;
    LangMode = -1;
    try {
        BindMessageTables();
    } catch (...) {
        // The window is not to be used with unbound tables.
        Application->Terminate();
        return;
    }
    LangMode = ChooseLangMode();
    MakeLanguageCurrent(LangMode);
    LayerListActive = 0;
}

void TForm1::FormShow(TObject*) {
    LoadSaveSettings(false);
    ApplyLanguage();
    ShowHelpFile(false, 0);
    ShowIntroduction(false);
    RunSiblingProgram(false);
    RunFileManager(false);
    // This follows ApplyLanguage so that the popup copies the captions of the current language.
    CopyFileMenuToPopup(true);
    UpdateBarMenus();
    // The handler toggles the mark back: the stored state is applied.
    ShowText1->Checked = !ShowText1->Checked.get();
    ShowText1Click(ShowText1);
    if (KeyInForm) {
        KeyInForm->Label1->Tag = KeyInForm->Label1->Tag - 1;
        KeyInForm->Label1Click(KeyInForm->Label1);
    }
    if (!DirectoryExists(DataFolder)) CreateDir(DataFolder);
    SetCoolBarAlign(CoolBarAlignType);
    SetStatusPanelWidths();
    CheckViewWindowItems();
    // 16 is BackgroundColorIndex, the last of the 17 colours.
    SetupLayerColors(16);
    ArrangeViews(-1);
    ShowTitle1->Checked = !ShowTitle1->Checked.get();
    Thinline1Click(ShowTitle1);
    LoadScreenCursors();
    CheckApsModeItem(KeyInForm ? KeyInForm->Label1->Tag : 0);
    // The next FormResize refreshes the status bar once and clears this mark; later resizes leave
    // the bar alone.
    StatusRefreshPending = 1;
    SetupKeyInNoteGrid();
    CheckState->DropDownCount = 10;
    if (ParaForm) ParaForm->SetKeyInListsTouched(true);
    // Exactly one box of each pair is to be checked. If both are checked, the first is cleared; if
    // neither is, the first gets checked. The second box keeps its state, and a pair that already
    // differs is untouched.
    if (OpenCheckBox->Checked.get() == ShortCheckBox->Checked.get()) OpenCheckBox->Checked = !ShortCheckBox->Checked.get();
    if (RepairCheckBox->Checked.get() == ScrapCheckBox->Checked.get())
        RepairCheckBox->Checked = !ScrapCheckBox->Checked.get();
    KeyinNoteSelectEnabled = 1;
    ShowSplash(true);
}

void TForm1::FormResize(TObject*) {
    PlaceDedicatedRange();
    if (StatusRefreshPending == 1) {
        StatusBar1->Refresh();
        StatusRefreshPending = 0;
    }
}

// The settings are saved before any board is asked, so they are stored even when closing is then
// refused. Boards are taken from the highest index down, which keeps the remaining indices valid
// as closed ones leave the list. With three boards, a refusal at index 1 comes after the board at
// index 2 was told to close, and index 0 is never asked.
void TForm1::FormCloseQuery(TObject*, bool& CanClose) {
    LoadSaveSettings(true);
    for (int i = MDIChildCount - 1; i >= 0; --i) {
        auto* board = dynamic_cast<TForm2*>(MDIChildren[i]);
        if (board) {
            // Cancel, or a save that failed, keeps the board and so the program.
            if (!board->CloseQuery()) {
                CanClose = false;
                return;
            }
            board->Close();
        }
        // Messages left by the closed board are handled before the next one is asked.
        Sleep(10);
        Application->ProcessMessages();
    }
    // Reached only when no board refused. The window stops reacting to resize and paint events
    // while it goes; after a refusal it keeps both handlers.
    OnResize = nullptr;
    OnPaint = nullptr;
    CanClose = true;
}

void TForm1::FormClose(TObject*, TCloseAction& Action) { Action = caFree; }

void TForm1::FormDestroy(TObject*) {
    delete LayerList;
    LayerList = nullptr;
    ShowSplash(false);
}

void TForm1::Exit1Click(TObject*) { Close(); }

// With no active board the timer stays enabled and tries again at its next tick. It switches
// itself off once a board has had its SkipNextPaint cleared.
void TForm1::WaitTimerTimer(TObject*) {
    auto* board = dynamic_cast<TForm2*>(ActiveMDIChild.get());
    if (!board) return;
    board->SkipNextPaint = false;
    WaitTimer->Enabled = false;
}

namespace {

constexpr int kNoteColumnWidths[5] = {24, 64, 30, 36, 128};
// The kind and disposition columns, whose titles join two captions.
constexpr int kNoteKindColumn = 2;
constexpr int kNoteDispositionColumn = 3;

}  // namespace

// The 65 rows are the header and 64 note rows, numbered 1 to 64 in column 0. The plain widths are
// set before the header, which may widen columns 2 and 3.
void TForm1::SetupKeyInNoteGrid() {
    TStringGrid* grid = KeyinNoteStringGrid;
    grid->ColCount = 5;
    grid->RowCount = 65;
    grid->DefaultColWidth = 64;
    grid->DefaultRowHeight = 17;
    for (int col = 0; col < 5; ++col) grid->ColWidths[col] = kNoteColumnWidths[col];
    grid->Cells[0][0] = "No";
    SetKeyInNoteGridHeader();
    for (int row = 1; row < 65; ++row) {
        grid->Cells[0][row] = IntToStr(row);
        for (int col = 1; col < 5; ++col) grid->Cells[col][row] = "";
    }
}

// The two joined titles get the larger of the design width and the title's own width: a title of
// 52 in the column of 30 gives 52, one of 25 leaves 30. Because the design width is the base, not
// the current one, a column shrinks again when a new language has shorter titles.
void TForm1::SetKeyInNoteGridHeader() {
    TStringGrid* grid = KeyinNoteStringGrid;
    grid->Cells[1][0] = MessageText(MessageRow::KeyInData);
    grid->Cells[2][0] = MessageText(MessageRow::NoteOpen) + "/" + MessageText(MessageRow::NoteShort);
    grid->Cells[3][0] = MessageText(MessageRow::NoteRepair) + "/" + MessageText(MessageRow::NoteScrap);
    grid->Cells[4][0] = MessageText(MessageRow::CheckState);
    // Their titles are longer than their marks: the columns show them whole.
    for (int col : {kNoteKindColumn, kNoteDispositionColumn})
        grid->ColWidths[col] = std::max(kNoteColumnWidths[col], grid->TextColumnWidth(grid->Cells[col][0]));
}

void TForm1::ClearKeyInNoteCells() {
    CheckState->Clear();
    TStringGrid* grid = KeyinNoteStringGrid;
    for (int row = 1; row < grid->RowCount; ++row)
        for (int col = 1; col < grid->ColCount; ++col) grid->Cells[col][row] = "";
}

namespace {

// The copy belongs to the owner and shares the original's click handler. Subitems, Tag and check
// mark are not copied, so the caller adds the subitems it needs.
TMenuItem* CopyOfMenuItem(TComponent* owner, const TMenuItem* item) {
    auto* copy = new TMenuItem(owner);
    copy->Caption = item->Caption.get();
    copy->Enabled = item->Enabled.get();
    copy->Visible = item->Visible.get();
    copy->ShortCut = item->ShortCut.get();
    copy->OnClick = item->OnClick;
    return copy;
}

}  // namespace

void TForm1::ResetLayerCheckList() {
    // The layer list is laid out with the main window's bars.
    if (!CheckListBox1) return;
    CheckListBox1->DragMode = dmAutomatic;
    CheckListBox1->Items->Clear();
}

// Original and copy are matched by position alone, so both menus must keep the same order.
// Building appends to the popup and expects it empty; otherwise index 2 would not be the Reopen
// copy. The result is 0 when the File menu has no third item.
int TForm1::CopyFileMenuToPopup(bool build) {
    // The third File item is the Reopen File submenu.
    constexpr int kReopenIndex = 2;
    TMenuItem* popup = PopupMenu3->Items;
    TMenuItem* reopen = File1->Count > kReopenIndex ? File1->Items[kReopenIndex] : nullptr;
    const int reopenCount = reopen ? reopen->Count.get() : 0;
    if (build) {
        for (int i = 0; i < File1->Count; ++i) popup->Add(CopyOfMenuItem(this, File1->Items[i]));
        if (reopen) {
            TMenuItem* reopenCopy = popup->Items[kReopenIndex];
            for (int i = 0; i < reopenCount; ++i) reopenCopy->Add(CopyOfMenuItem(this, reopen->Items[i]));
        }
        return reopenCount;
    }
    // Refreshing adds or removes nothing and stops at the shorter of the two menus. Top-level
    // items take over their captions only, while the Reopen entries also take over whether they
    // are enabled and visible.
    for (int i = 0; i < File1->Count && i < popup->Count; ++i) popup->Items[i]->Caption = File1->Items[i]->Caption.get();
    if (reopen && popup->Count > kReopenIndex) {
        TMenuItem* reopenCopy = popup->Items[kReopenIndex];
        for (int i = 0; i < reopenCount && i < reopenCopy->Count; ++i) {
            reopenCopy->Items[i]->Caption = reopen->Items[i]->Caption.get();
            reopenCopy->Items[i]->Enabled = reopen->Items[i]->Enabled.get();
            reopenCopy->Items[i]->Visible = reopen->Items[i]->Visible.get();
        }
    }
    return reopenCount;
}

void TForm1::ApplyExtendedEditionLayout() {
    Notebook2->Visible = false;
    ApplyExtendedEditionItems();
}

// The unpack button is the only tool switched on here; the others act on a board and are disabled.
void TForm1::ShowNoBoardTools() {
    ViewPaintBox1->Refresh();
    UnPack1->Enabled = true;
    for (TToolButton* button : {ZoomIn1, ZoomOut1, GoHome1, Input1, Output1, KeyIn1, Layer1, Reverse1})
        button->Enabled = false;
    Notebook2->Enabled = false;
    ArrangeIcons1->Enabled = false;
    MinimizeAll1->Enabled = false;
    // Disabling matters as well as hiding, since the panel is placed on resize only while it is
    // enabled.
    DedicatedRange1->Enabled = false;
    DedicatedRange1->Visible = false;
    DosApsDataConvertforMania1->Visible = false;
    ResetLayerCheckList();
}
