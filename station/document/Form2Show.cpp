// The board window shown and activated: captions from the current message
// table, the marks and layout items taken from the main window, and the
// re-sync on every activation.
#include "station/document/Form2.h"

#include "messages/MessageTables.h"
#include "platform/forms/Menus.h"
#include "platform/system/text/SysText.h"
#include "station/common/KeyInNotePanel.h"
#include "station/common/MainOptionItems.h"
#include "station/common/MainWindow.h"
#include "station/common/MessageRows.h"

namespace {

// Named because two places must agree on it: the table captions Exit1 from this row, and
// FormActivate compares Exit1 with the same row to notice a changed message table.
constexpr int kExitRow = 5;

struct CaptionRow {
    TMenuItem* TForm2::*item;
    int row;
    // Added straight after the message text, with no space put between. It lets two items share a
    // row: TestProgram1 and TestProgram2 use the same text and differ only in "(BBT)" and "(ICT)".
    const char* appended;
};

// Every item captioned from the table; items not listed keep their design
// caption.
constexpr CaptionRow kCaptions[] = {
    {&TForm2::File1, 6, ""},
    {&TForm2::OpenNewFile1, 1, ""},
    {&TForm2::OpenFile1, 2, ""},
    {&TForm2::ReopenFile1, 53, ""},
    {&TForm2::InputGerber1, 487, ""},
    {&TForm2::CloseFile1, 19, ""},
    {&TForm2::CloseAll1, 51, ""},
    {&TForm2::SaveFile1, 3, ""},
    {&TForm2::SaveFileAs1, 4, ""},
    {&TForm2::SaveAll1, 129, ""},
    {&TForm2::InputFile1, 500, "..."},
    {&TForm2::OutputFile1, 499, "..."},
    {&TForm2::GenerateQz720Data, 1040, ""},
    {&TForm2::PrintPrv1, 155, ""},
    {&TForm2::Print1, 15, ""},
    {&TForm2::PrintSetup1, 16, ""},
    {&TForm2::CopyActiveWindow1, 576, ""},
    {&TForm2::Exit1, kExitRow, ""},

    {&TForm2::Edit1, 48, ""},
    {&TForm2::Compile1, 491, ""},
    {&TForm2::PartsAdvance1, 490, ""},
    {&TForm2::SetPowerNet1, 483, ""},
    {&TForm2::FunctionPage1, 50, ""},
    {&TForm2::GenerateAPSData1, 493, ""},
    {&TForm2::GeneratePartsData1, 492, ""},
    {&TForm2::NetCompare1, 489, ""},
    {&TForm2::ViewReport1, 476, ""},
    {&TForm2::ChangePins1, 1125, ""},
    {&TForm2::AdjustApsPartsSize1, 1041, ""},
    {&TForm2::CompileApsParts1, 488, ""},
    {&TForm2::MultiBoard1, 169, ""},
    {&TForm2::UnitAdj1, 1017, ""},
    {&TForm2::DeleteDPoint1, 203, ""},
    {&TForm2::DeleteCoverPoint1, 916, ""},

    {&TForm2::View1, 20, ""},
    {&TForm2::Unit1, 30, ""},
    {&TForm2::ZoomIn1, 139, ""},
    {&TForm2::ZoomOut1, 140, ""},
    {&TForm2::GoHome1, 160, ""},
    {&TForm2::Fresh3, 161, ""},
    {&TForm2::DisplayLayer2, 263, ""},
    {&TForm2::RSideX2, 273, ""},
    {&TForm2::RSideY2, 274, ""},
    {&TForm2::Rotate1, 1019, ""},
    {&TForm2::Mirror1, 1018, ""},
    {&TForm2::Reverse1, 272, ""},
    {&TForm2::ViewNet2, 277, ""},
    {&TForm2::CloseNet1, 280, ""},
    {&TForm2::SelectShowNet, 281, ""},
    {&TForm2::CheckCompile_PartialData, 427, ""},
    {&TForm2::CheckCompile_FullData, 426, ""},
    {&TForm2::AlignCross1, 362, ""},
    {&TForm2::AlignCross45deg1, 1044, ""},

    {&TForm2::TestData1, 22, ""},
    {&TForm2::TestProgram1, MessageRow::TestProgram, "(BBT)"},
    {&TForm2::TestProgram2, MessageRow::TestProgram, "(ICT)"},
    {&TForm2::EditZpc931ini, 1042, ""},
    {&TForm2::LoadInternalParts, 284, ""},
    {&TForm2::ReplacePartName1, 282, ""},

    {&TForm2::Option1, 17, ""},
    {&TForm2::ToolBar1, 55, ""},
    {&TForm2::FunctionBar1, 56, ""},
    {&TForm2::ViewBar1, 264, ""},
    {&TForm2::StatusBar1, 58, ""},
    {&TForm2::ColorBar1, 279, ""},
    {&TForm2::AllBar1, 61, ""},
    {&TForm2::Enable1, 59, ""},
    {&TForm2::Disable1, 60, ""},
    {&TForm2::LayerSwitch1, 458, ""},
    {&TForm2::HintText1, 18, ""},
    {&TForm2::ParaSetup1, 42, ""},

    {&TForm2::DisplayLayer1, 263, ""},
    {&TForm2::SwitchFunction1, 54, ""},
    {&TForm2::RSideX1, 273, ""},
    {&TForm2::RSideY1, 274, ""},
    {&TForm2::CloseShowNet1, 278, ""},
    {&TForm2::CancelShift1, 216, ""},
    {&TForm2::ViewNet1, 277, ""},
    {&TForm2::DeleteDisplayLayer, 316, ""},
    {&TForm2::SeparateDisplayLayer, 317, ""},
    {&TForm2::MergeDisplayLayer, 318, ""},
    {&TForm2::ReloadDisplayLayer, 319, ""},
    {&TForm2::AlignCross2, 362, ""},
    {&TForm2::AlignCross45deg2, 1044, ""},
    {&TForm2::DrawMark2, 1064, ""},
    {&TForm2::MarkStyle2, 1065, ""},
    {&TForm2::AdjustDisplayLayer, 1043, ""},
    {&TForm2::CloseFile2, 19, ""},
};

// Popup items that repeat a main-menu item's caption.
constexpr struct {
    // The caption is read from the original item and not from the message table, so the original
    // must have been captioned first.
    TMenuItem* TForm2::*copy;
    TMenuItem* TForm2::*original;
} kCopiedCaptions[] = {
    {&TForm2::Unit2, &TForm2::Unit1},
    {&TForm2::GoHome2, &TForm2::GoHome1},
    {&TForm2::Fresh2, &TForm2::Fresh3},
    {&TForm2::ParaSetup2, &TForm2::ParaSetup1},
};

}  // namespace

// Runs when the window is shown, and again from FormActivate when the message table has changed.
// Everything here must therefore bear repeating on a window that is already in use, including the
// resets of its state.
void TForm2::FormShow(TObject*) {
    UnPack1->Caption = MessageText(MessageRow::UnPack) + "...";
    Mirror1->Visible = false;
    Mirror1->Enabled = false;

    // Each listed field is dereferenced without a test, so an item named in kCaptions must exist
    // before the window is first shown.
    for (const CaptionRow& c : kCaptions) (this->*c.item)->Caption = MessageText(c.row) + c.appended;
    GeneratePartsFrame1->Caption = "Generate Parts Frame";
    // Must come after the loop above; run earlier, it would copy the captions of the previous
    // message table.
    for (const auto& c : kCopiedCaptions) (this->*c.copy)->Caption = (this->*c.original)->Caption.get();

    // Because FormActivate can call this method again, these values also go back to their start
    // when only the captions needed renewing.
    AlignCrossShown = false;
    Drawing = false;
    Printing = false;
    CachesStale = false;
    ApsCapacity = 0;
    PartsCapacity = 0;

    // Without a main window the mark's check and MarkStyle stay as they were, and the search below
    // uses the old style.
    if (const MainWindowSeam* mainWindow = TheMainWindow()) {
        DrawMark2->Checked = mainWindow->BoardMarkShown();
        MarkStyle = mainWindow->BoardMarkStyle();
    }
    // MarkStyle counts from 0 and the captions from 1: style 0 looks for "Style 1" and style 7 for
    // "Style 8". The style items are missing from kCaptions, so their design captions are still
    // there to be matched.
    const AnsiString style = "Style " + IntToStr(MarkStyle + 1);
    for (int i = 0; i < MarkStyle2->Count; ++i) {
        TMenuItem* item = MarkStyle2->Items[i];
        if (item->Caption.get() == style) {
            // Being radio items of one group, the others lose their check when this one gets it.
            // If no caption matches, the checks stay unchanged.
            item->Checked = true;
            break;
        }
    }

    // Entries are paired by position, so the order of this array must match that of main.layout. A
    // null entry leaves the window's own item alone.
    const OptionItems main = MainOptionItems();
    TMenuItem* const layout[] = {ShowImage1, ShowLayerName1, ShowKeyinNote1};
    for (int i = 0; i < 3; ++i) {
        if (!main.layout[i]) continue;
        layout[i]->Caption = main.layout[i]->Caption.get();
        layout[i]->Checked = main.layout[i]->Checked.get();
    }
    ResetKeyInNotePanel();
}

// Brings the window back in step with the main window each time it becomes active, since the main
// window's options can change while another window is in front.
void TForm2::FormActivate(TObject*) {
    // Exit1 is captioned with nothing appended, so after FormShow it equals its row exactly. A
    // difference means another message table is in use, and all captions are renewed.
    if (Exit1->Caption.get() != MessageText(kExitRow)) FormShow(this);
    const OptionItems main = MainOptionItems();
    if (main.hintText) HintText1->Checked = main.hintText->Checked.get();
    if (main.layerSwitch) LayerSwitch1->Checked = main.layerSwitch->Checked.get();
    SyncBarItems();
    SyncReopenMenu();
}
