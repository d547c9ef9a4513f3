// The parameter dialog as designed: the settings that other parts read from
// its controls hold their design values before it is ever shown.
#include "platform/dialogs/ColorDialog.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Choices.h"
#include "platform/forms/GroupBoxes.h"
#include "platform/forms/Memo.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PageControl.h"
#include "platform/forms/Shapes.h"
#include "platform/system/text/StringList.h"
#include "station/shell/ParaForm.h"
#include "tests/station/support/FindControl.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using StationTest::Find;

namespace {

TParaForm* Dialog() {
    Application->CreateForm(ParaForm);
    return ParaForm;
}

std::vector<std::string> Lines(const TStringList* list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list->Count; ++i) lines.emplace_back(list->Strings[i].c_str());
    return lines;
}

using Items = std::vector<std::string>;

}  // namespace

TEST(ParaFormLayout, PagesInOrderWithTheColourPageActive) {
    TParaForm* form = Dialog();
    EXPECT_EQ(form->BorderStyle.get(), bsDialog);
    EXPECT_EQ(form->Position.get(), poScreenCenter);
    auto* pages = Find<TPageControl>(form, "PageControl1");
    ASSERT_NE(pages, nullptr);
    const struct { const char* name; const char* caption; } order[] = {
        {"TabSheet1", "Color Setup"}, {"TabSheet2", "APS"},        {"TabSheet3", "Parts"},
        {"TabSheet4", "Fixture"},     {"TabSheet5", "Compare"},    {"TabSheet6", "ICT Edit"},
        {"TabSheet7", "Compile"},     {"ImageLayerPage", "Image Layer"}, {"ShowNetPage", "Show Net"},
        {"KeyInPage", "Key In"},
    };
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(order[i].name);
        auto* page = Find<TTabSheet>(form, order[i].name);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->PageControl.get(), pages);
        EXPECT_EQ(page->PageIndex.get(), i);
        EXPECT_EQ(page->Caption.get(), order[i].caption);
    }
    EXPECT_EQ(pages->ActivePage.get(), form->TabSheet1);
    auto* ok = Find<TButton>(form, "OKBtn");
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->Default);
    EXPECT_EQ(ok->ModalResult, mrOk);
    EXPECT_NE(Find<TColorDialog>(form, "ColorDialog1"), nullptr);
}

TEST(ParaFormLayout, ColourButtonsWithTheirTagsAndSwatchesOfTheDefaultColours) {
    TParaForm* form = Dialog();
    const struct { const char* button; int tag; const char* caption; const char* swatch; TColor colour; } cases[] = {
        {"SpeedButton2", 0, "APS", "Shape1", clFuchsia},
        {"SpeedButton3", 1, "Parts", "Shape2", clYellow},
        {"SpeedButton4", 2, "Parts Loc.", "Shape3", clWhite},
        {"SpeedButton5", 3, "Side1 Line", "Shape12", clWhite},
        {"SpeedButton7", 4, "Side2 Line", "Shape13", clFuchsia},
        {"SpeedButton8", 5, "Net 1", "Shape14", clYellow},
        {"SpeedButton9", 6, "Net 2", "Shape15", clLime},
        {"DrawMarkSpBtn", 7, "Draw Mark", "DrawMarkShape", clRed},
        {"SpeedButton1", 10, "Print", "Shape11", clBlack},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        auto* button = Find<TSpeedButton>(form, c.button);
        auto* swatch = Find<TShape>(form, c.swatch);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(swatch, nullptr);
        EXPECT_EQ(button->Parent.get(), form->TabSheet1);
        EXPECT_EQ(button->Tag, c.tag);
        EXPECT_EQ(button->Caption.get(), c.caption);
        EXPECT_EQ(swatch->Brush->Color, c.colour);
    }
    EXPECT_FALSE(form->SpeedButton1->Enabled.get()) << "the print colour button";
    EXPECT_EQ(form->SpeedButton6->Tag, 10);
    EXPECT_EQ(form->SpeedButton8->PopupMenu, form->PopupMenu1);
    EXPECT_EQ(form->SpeedButton9->PopupMenu, form->PopupMenu1);
    EXPECT_EQ(form->Thine1->Caption.get(), "Thine");
    EXPECT_FALSE(form->Thine1->Checked.get());
    EXPECT_EQ(form->BitBtn2->Caption.get(), "Default");
}

TEST(ParaFormLayout, RadioGroupsWithTheirItemsAndDesignIndex) {
    TParaForm* form = Dialog();
    const Items turns = {"0", "90", "180", "270"};
    const struct { const char* name; const char* caption; Items items; int index; } cases[] = {
        {"AutoReverse1", "Auto Reverse", {"None", "Reverse H", "Reverse V"}, 1},
        {"ApsRotate1", "Rotate", turns, 0},
        {"ApsRotate2", "Rotate", turns, 0},
        {"PartsRotate1", "Rotate", turns, 0},
        {"PartsRotate2", "Rotate", turns, 0},
        {"FixRotate1", "Rotate", turns, 0},
        {"AutoLoad1", "Auto Load", {"Net_Chnb.ner", "Net_Part.ner"}, 0},
        {"ShowModeGroup", " Big Net Show Mode ", {"Show Full", "Show Thin Line", "Disable Show Line"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* group = Find<TRadioGroup>(form, c.name);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->Caption.get(), c.caption);
        EXPECT_EQ(Lines(group->Items), c.items);
        EXPECT_EQ(group->ItemIndex.get(), c.index);
    }
    EXPECT_EQ(form->FixRotate1->Columns.get(), 2);
    EXPECT_EQ(form->ApsRotate1->Parent.get(), form->ApsSide1);
    EXPECT_EQ(form->PartsRotate2->Parent.get(), form->PartsSide2);
}

TEST(ParaFormLayout, ComboBoxesOfTheLayerCountsAndTheActionLayer) {
    TParaForm* form = Dialog();
    const Items counts = {"1", "2", "3"};
    const struct { const char* name; const char* group; Items items; } cases[] = {
        {"TopLayerCount", "MergeImageLayerCount", counts},
        {"BotLayerCount", "MergeImageLayerCount", counts},
        {"TopLayerCbBox2", "ShowTopGBox", counts},
        {"BotLayerCbBox2", "ShowTopGBox", counts},
        {"ActionLayerCbBox", "ShowNetGroup", {"1", "2", "3", "4", "5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* box = Find<TComboBox>(form, c.name);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Parent.get(), Find<TGroupBox>(form, c.group));
        EXPECT_EQ(Lines(box->Items), c.items);
        EXPECT_EQ(box->Text.get(), "1");
    }
    EXPECT_EQ(form->LineCountEdit->Text.get(), "100");
    EXPECT_EQ(form->LineCountEdit->Parent.get(), form->BigNetDefGBox);
    EXPECT_EQ(form->FixEdit1->Text.get(), "0");
    EXPECT_EQ(form->FixEdit2->Text.get(), "0");
    EXPECT_EQ(form->Label1->Caption.get(), "X Shift : ");
    EXPECT_EQ(form->Label2->Caption.get(), "Y Shift : ");
    EXPECT_EQ(form->ActionLayerLabel->Caption.get(), "Active Layer : ");
    EXPECT_EQ(form->TopLayerLab->Caption.get(), "Top Image Layer");
    EXPECT_EQ(form->BotLayerLab2->Caption.get(), "Bot Image Layer");
}

TEST(ParaFormLayout, CheckBoxesWithTheirDesignStates) {
    TParaForm* form = Dialog();
    const struct { const char* name; const char* caption; bool checked; } cases[] = {
        {"ApsMirror1", "Mirror", false},
        {"ApsChange1", "Change", false},
        {"ShiftApsCodeCkBox", "Shift APS Data", true},
        {"PartsMirror2", "Mirror", false},
        {"FixMirror1", "Mirror", false},
        {"CheckBox1", "Compare_Net.txt", true},
        {"CheckBox2", "Net_Chnb.ner", false},
        {"CheckBox3", "Net_Part.ner", false},
        {"AutoCapitalName", "Auto Capital Name", false},
        {"AutoInsertNumber", "Auto Pin's Number", false},
        {"SearchInteriorImage", "Search Interior Gerber Image", false},
        {"AutoSetNetNo", "Auto Set Net No. To Unusual Point", true},
        {"AutoCreateNoteCheckBox", "Auto Add Keyin Data", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* box = Find<TCheckBox>(form, c.name);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Caption.get(), c.caption);
        EXPECT_EQ(box->Checked.get(), c.checked);
    }
}

TEST(ParaFormLayout, KeyInItemListsHoldTheDefaultItems) {
    TParaForm* form = Dialog();
    EXPECT_EQ(Lines(form->OpenItemMemo->Lines),
              (Items{"Error Test", "Outer Layer Open", "Inner Layer Open", "Void", "Missing Drill", "Mask Not Open",
                     "S/M On Pad", "PAD/SMD broken", "The Other Open"}));
    EXPECT_EQ(Lines(form->ShortItemMemo->Lines),
              (Items{"Error Test", "Copper Lees", "Inner Layer Short", "Tast-Key N.G", "The Other Short"}));
    EXPECT_EQ(form->OpenItemMemo->Parent.get(), form->OpenItems);
    EXPECT_EQ(form->ShortItemMemo->Parent.get(), form->ShortItems);
}
