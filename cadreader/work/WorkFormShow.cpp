// Creating and showing the work window: the work folder, the state, the
// language; then the stored geometry and fonts, the first layout, the
// part-name dialog, the captions, and the file dialog at once.
#include "cadreader/work/WorkForm.h"

#include "cadreader/entry/CallState.h"
#include "cadreader/entry/LibraryTables.h"
#include "cadreader/work/FontSet.h"
#include "cadreader/work/WorkSettings.h"
#include "cadreader/work/WorkState.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Menus.h"
#include "platform/forms/RichEdit.h"
#include "platform/forms/StringGrid.h"
#include "platform/system/registry/Registry.h"
#include "platform/system/files/SysFiles.h"

#include <algorithm>
#include <cstdint>

using QzRdCad::BindMessageTables;
using QzRdCad::ChooseMessageTable;
using QzRdCad::ColumnChars;
using QzRdCad::FirstPaint;
using QzRdCad::FontMode;
using QzRdCad::FontModeChinese;
using QzRdCad::FontModeDefault;
using QzRdCad::ReadLangMode;
using QzRdCad::ResetWorkState;
using QzRdCad::ScreenHeight;
using QzRdCad::ScreenWidth;
using QzRdCad::StartColumnChars;
using QzRdCad::WorkFolder;

TfrmWork* frmWork = nullptr;

namespace {

constexpr int kPaneFontSize = 10;
constexpr int kDefaultButtonFontSize = 8;
// The grid's share of the width at the first layout.
constexpr double kFirstGridShare = 0.7;

// A tool folder of the tester side, used for the temporary files when it
// holds text files.
constexpr char kToolFolder[] = "C:\\VEXRUN\\EXE";

bool FolderHoldsTextFiles(const AnsiString& folder) {
    TSearchRec found;
    const bool any = FindFirst(folder + "\\*.txt", faAnyFile & ~faDirectory, found) == 0;
    FindClose(found);
    return any;
}

// One axis of the window: the stored start (never negative) and length, the
// length cut to the screen and the start moved back onto it when it reaches
// past the edge. Summed in 64 bits, as the stored values come from outside.
void FitAxis(int& start, int& length, int screen) {
    if (start < 0) start = 0;
    if (static_cast<std::int64_t>(start) + length > screen) {
        length = std::min(length, screen);
        start = screen - length;
    }
}

}  // namespace

TfrmWork::TfrmWork(TComponent* owner) : TForm(owner) {
    BuildLayout();
    FormCreate(this);
}

void TfrmWork::FormCreate(TObject*) {
    WorkFolder = GetCurrentDir();
    if (FolderHoldsTextFiles(kToolFolder)) WorkFolder = kToolFolder;
    ResetWorkState();
    LangMode = 0;
    if (!BindMessageTables()) return;
    LangMode = ReadLangMode(true);
    ChooseMessageTable(LangMode);
}

void TfrmWork::FormDestroy(TObject*) {}

void TfrmWork::FormShow(TObject*) {
    DisableWorkControls();
    TRegistry registry;
    registry.RootKey = HKEY_LOCAL_MACHINE;
    TRegistry* settings = registry.OpenKey(kWorkSettingsKey, false) ? &registry : nullptr;

    PlaceWindow(settings);

    StrGrid->Left = 0;
    StrGrid->Top = 0;
    PanelMove->Top = StrGrid->Top;
    PanelMove->Left = static_cast<int>((Width - 12) * kFirstGridShare);
    PanelMove->Width = 5;
    PanelHMove->Top = static_cast<int>((StrGrid->Height - PanelCtrl->Height - 5) * 0.5);
    PanelHMove->Height = 5;
    PanelHMove->Visible = false;
    RichEdit1->Top = StrGrid->Top;

    ApplyFonts(settings);

    btnReadPart->Enabled = true;
    btnTran->Enabled = false;
    btnSave->Enabled = false;
    btnExit->Enabled = true;
    labUnit->Visible = false;
    pop1UnSort->Enabled = false;
    registry.CloseKey();

    ArrangeControls();
    BuildReplNameDialog();
    ApplyCaptions();
    if (FontMode == FontModeDefault)
        for (TButton* button : {btnReadPart, btnTran, btnSave, btnExit, btnReadBom, btnReplPart, btnFindStr, btnMarkTP})
            button->Font->Size = kDefaultButtonFontSize;
    popTestNoUpCaseClick(popTestNoUpCase);
    std::fill(std::begin(ColumnChars), std::end(ColumnChars), StartColumnChars);
    FirstPaint = true;
    btnReadPartClick(this);
}

void TfrmWork::PlaceWindow(TRegistry* settings) {
    ScreenWidth = Screen->Width;
    ScreenHeight = Screen->Height;
    int left = ScreenWidth / 20;
    int top = ScreenHeight / 20;
    int width = ScreenWidth - 2 * left;
    int height = ScreenHeight - 2 * top - 28;
    ReadSetting(settings, "FormLeft", left);
    ReadSetting(settings, "FormTop", top);
    ReadSetting(settings, "FormWidth", width);
    ReadSetting(settings, "FormHeight", height);
    FitAxis(left, width, ScreenWidth);
    FitAxis(top, height, ScreenHeight);
    Top = top;
    Left = left;
    Width = width;
    Height = height;
}

void TfrmWork::ApplyFonts(TRegistry* settings) {
    RichEdit1->Clear();
    RichEdit2->Clear();
    for (TControl* control : std::initializer_list<TControl*>{RichEdit1, RichEdit2, StrGrid}) {
        control->Font->Size = kPaneFontSize;
        if (FontMode == FontModeChinese) {
            control->Font->Name = kChineseFace;
            control->Font->Charset = CHINESEBIG5_CHARSET;
        }
    }
    RichEdit1->ReadOnly = true;
    RichEdit2->ReadOnly = true;
    RichEdit2->Visible = false;
    if (!settings) return;
    RestoreFont(*settings, "GridFontSet", "GridFontName", *StrGrid);
    RestoreFont(*settings, "Red1FontSet", "Red1FontName", *RichEdit1);
    RestoreFont(*settings, "Red2FontSet", "Red2FontName", *RichEdit2);
}

void TfrmWork::popTestUpCaseClick(TObject*) {
    popTestUpCase->Checked = true;
    popTestNoUpCase->Checked = false;
}

void TfrmWork::popTestNoUpCaseClick(TObject*) {
    popTestNoUpCase->Checked = true;
    popTestUpCase->Checked = false;
}
