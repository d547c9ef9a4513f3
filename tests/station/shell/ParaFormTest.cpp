// The parameter dialog's own handlers, driven through the scripted driver:
// what a show resets, the colour buttons, the numeric fields' keys and exit
// rules, the Run buttons, the layer-count mark and the item-list clean-up.
#include "messages/MessageTables.h"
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
#include "platform/forms/VirtualKeys.h"
#include "platform/script/Input.h"
#include "platform/script/Script.h"
#include "platform/system/text/StringList.h"
#include "station/shell/Form1.h"
#include "station/shell/ParaForm.h"

#include <functional>
#include <optional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class ParaDialog : public ::testing::Test {
protected:
    void SetUp() override {
        Application->CreateForm(Form1);   // binds the message tables
        savedTable_ = CurMessageTable;
        CurMessageTable = MessageTableEng;
        Application->CreateForm(ParaForm);
        form = ParaForm;
    }
    void TearDown() override { CurMessageTable = savedTable_; }

    // Shows the dialog modally; `inside` acts on it and must close it.
    void Show(std::function<void(TParaForm&)> inside) {
        Script::expectModal("ParaForm", [inside](TForm& f) { inside(static_cast<TParaForm&>(f)); });
        form->ShowModal();
    }
    // The colour dialog's next run: it must come preset to `preset`; it is
    // answered with `chosen`, or cancelled.
    static void AnswerColour(TColor preset, std::optional<TColor> chosen) {
        Script::expectDialog<TColorDialog>(
            Script::kColorDialog,
            [preset, chosen](TColorDialog& d) {
                EXPECT_EQ(d.Color, preset);
                if (!chosen) return false;
                d.Color = *chosen;
                return true;
            },
            "ColorDialog1");
    }
    static std::vector<std::string> Lines(const TStringList* list) {
        std::vector<std::string> lines;
        for (int i = 0; i < list->Count; ++i) lines.emplace_back(list->Strings[i].c_str());
        return lines;
    }

    TParaForm* form = nullptr;

private:
    const char* const* savedTable_ = nullptr;
};

TEST_F(ParaDialog, AShowClearsTheMarksAndTheRunRequestAndKeepsTheCountsAsHints) {
    form->ViewChanged = 1;
    form->RunRequest = ParaRunRequests::Fixture;
    form->SetLayerCountChanged(true);
    form->TopLayerCount->Text = "2";
    form->BotLayerCbBox2->Text = "3";
    Show([](TParaForm& f) {
        EXPECT_EQ(f.ViewChanged, 0);
        EXPECT_EQ(f.RunRequest, ParaRunRequests::None);
        EXPECT_FALSE(f.LayerCountChanged());
        EXPECT_EQ(f.TopLayerCount->Hint.get(), "2");
        EXPECT_EQ(f.BotLayerCount->Hint.get(), "1");
        EXPECT_EQ(f.TopLayerCbBox2->Hint.get(), "1");
        EXPECT_EQ(f.BotLayerCbBox2->Hint.get(), "3");
        f.OKBtn->Click();
    });
    EXPECT_EQ(form->ModalResult, mrOk);
}

TEST_F(ParaDialog, TheColourPageComesToTheFrontOnlyWhenTheTagIsZero) {
    for (const auto& [tag, front] : {std::pair{0, true}, std::pair{-1, false}}) {
        SCOPED_TRACE(tag);
        form->Tag = tag;
        form->PageControl1->ActivePage = form->ShowNetPage;
        Show([](TParaForm& f) { f.OKBtn->Click(); });
        EXPECT_EQ(form->PageControl1->ActivePage.get(), front ? form->TabSheet1 : form->ShowNetPage);
    }
}

TEST_F(ParaDialog, CaptionsAndFontFollowTheCurrentTable) {
    for (const char* const* table : {MessageTableEng, MessageTableJpn}) {
        CurMessageTable = table;
        SCOPED_TRACE(MessageText(42).c_str());
        // A list the settings left short still gets all three modes.
        form->ShowModeGroup->Items->Clear();
        form->ShowModeGroup->Items->Add("x");
        Show([](TParaForm& f) { f.OKBtn->Click(); });
        EXPECT_EQ(form->Caption.get(), MessageText(42));
        EXPECT_EQ(form->Font->Name, MessageText(255));
        EXPECT_EQ(form->Font->Size.get(), 10);
        const struct {
            TControl* control;
            AnsiString text;
        } captions[] = {
            {form->TabSheet1, MessageText(111)},
            {form->BitBtn2, MessageText(110)},
            {form->SpeedButton1, MessageText(119)},
            {form->SpeedButton5, "Side1 " + MessageText(1083)},
            {form->SpeedButton9, MessageText(326) + " 2"},
            {form->TabSheet4, MessageText(1087)},
            {form->Label1, "X " + MessageText(1088) + " : "},
            {form->Label2, "Y " + MessageText(1088) + " : "},
            {form->TabSheet7, MessageText(428)},
            {form->BotLayerLab2, "Bot " + MessageText(1098)},
            {form->ShowNetGroup, MessageText(439)},
            {form->ActionLayerLabel, MessageText(1101) + " : "},
            {form->AutoCreateNoteCheckBox, MessageText(1189)},
        };
        for (const auto& c : captions) EXPECT_EQ(c.control->Caption.get(), c.text) << c.control->Name.c_str();
        EXPECT_EQ(form->PartsRun1->Hint.get(), MessageText(1084));
        EXPECT_EQ(Lines(form->ShowModeGroup->Items),
                  (std::vector<std::string>{MessageText(443).str(), MessageText(444).str(), MessageText(445).str()}));
        EXPECT_EQ((*form->AutoReverse1->Items)[2], MessageText(1082));
    }
    // The Japanese table's texts differ from the English ones.
    EXPECT_NE(std::string(MessageTableJpn[111]), std::string(MessageTableEng[111]));
}

TEST_F(ParaDialog, EachColourButtonOpensTheDialogOnItsSwatchAndOnlyBoardColoursMarkTheView) {
    const struct {
        TSpeedButton* TParaForm::*button;
        TShape* TParaForm::*swatch;
        bool marks;
    } buttons[] = {
        {&TParaForm::SpeedButton2, &TParaForm::Shape1, true},
        {&TParaForm::SpeedButton3, &TParaForm::Shape2, true},
        {&TParaForm::SpeedButton4, &TParaForm::Shape3, true},
        {&TParaForm::SpeedButton5, &TParaForm::Shape12, true},
        {&TParaForm::SpeedButton7, &TParaForm::Shape13, true},
        {&TParaForm::SpeedButton8, &TParaForm::Shape14, true},
        {&TParaForm::SpeedButton9, &TParaForm::Shape15, true},
        {&TParaForm::DrawMarkSpBtn, &TParaForm::DrawMarkShape, true},
        {&TParaForm::SpeedButton1, &TParaForm::Shape11, false},
        {&TParaForm::SpeedButton6, &TParaForm::Shape11, false},
    };
    constexpr TColor kChosen = 0x123456;
    for (const auto& b : buttons) {
        TSpeedButton* button = form->*b.button;
        SCOPED_TRACE(button->Name.c_str());
        TShape* swatch = form->*b.swatch;
        const TColor before = swatch->Brush->Color;
        Show([&](TParaForm& f) {
            AnswerColour(before, std::nullopt);   // Cancel changes nothing
            button->Click();
            EXPECT_EQ(swatch->Brush->Color, before);
            EXPECT_EQ(f.ViewChanged, 0);
            AnswerColour(before, kChosen);
            button->Click();
            EXPECT_EQ(swatch->Brush->Color, kChosen);
            EXPECT_EQ(f.ViewChanged != 0, b.marks);
            f.OKBtn->Click();
        });
        swatch->Brush->Color = before;
    }
}

TEST_F(ParaDialog, ASenderThatIsNoColourButtonOpensNoDialog) {
    auto* stray = new TSpeedButton(form);
    stray->Tag = 8;
    form->SpeedButton4Click(stray);
    form->SpeedButton4Click(form->BitBtn2);
    form->SpeedButton4Click(nullptr);
    EXPECT_EQ(form->ViewChanged, 0);   // and the driver saw no colour dialog
}

TEST_F(ParaDialog, DefaultRestoresTheDesignColoursAndReverseH) {
    Show([](TParaForm& f) {
        for (TShape* s : {f.Shape1, f.Shape2, f.Shape3, f.Shape12, f.Shape13, f.Shape14, f.Shape15, f.DrawMarkShape,
                          f.Shape11})
            s->Brush->Color = 0x010203;
        f.AutoReverse1->ItemIndex = 0;
        f.BitBtn2->Click();
        EXPECT_EQ(f.ViewChanged, 1);
        f.OKBtn->Click();
    });
    const std::vector<TColor> colours = {
        form->Shape1->Brush->Color,  form->Shape2->Brush->Color,  form->Shape3->Brush->Color,
        form->Shape12->Brush->Color, form->Shape13->Brush->Color, form->Shape14->Brush->Color,
        form->Shape15->Brush->Color, form->DrawMarkShape->Brush->Color, form->Shape11->Brush->Color};
    EXPECT_EQ(colours, (std::vector<TColor>{clFuchsia, clYellow, clWhite, clWhite, clFuchsia, clYellow, clLime, clRed,
                                             clBlack}));
    EXPECT_EQ(form->AutoReverse1->ItemIndex, 1);
}

TEST_F(ParaDialog, ThineFlipsItsCheckAndMarksTheView) {
    Show([](TParaForm& f) {
        const bool was = f.Thine1->Checked;
        f.Thine1->Click();
        EXPECT_NE(f.Thine1->Checked.get(), was);
        EXPECT_EQ(f.ViewChanged, 1);
        f.Thine1->Click();
        EXPECT_EQ(f.Thine1->Checked.get(), was);
        f.OKBtn->Click();
    });
}

TEST_F(ParaDialog, LineCountModeAndActiveLayerChangesMarkTheView) {
    const std::vector<std::pair<const char*, std::function<void(TParaForm&)>>> changes = {
        {"line count", [](TParaForm& f) { f.LineCountEdit->Text = "50"; }},
        {"show mode", [](TParaForm& f) { f.ShowModeGroup->ItemIndex = 2; }},
        {"active layer", [](TParaForm& f) { f.ActionLayerCbBox->Text = "3"; }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        Show([&change = change](TParaForm& f) {
            change(f);
            EXPECT_EQ(f.ViewChanged, 1);
            f.OKBtn->Click();
        });
    }
}

TEST_F(ParaDialog, NumericFieldsLetOnlyDigitsSignPointAndBackspaceThrough) {
    const struct {
        TWinControl* field;
        const char* typed;
        const char* kept;
    } cases[] = {
        {form->LineCountEdit, "12ab", "12"},
        {form->FixEdit1, "-1.5e x", "-1.5"},
        {form->FixEdit2, "+7,2", "72"},
        {form->ActionLayerCbBox, "4z", "4"},   // the combo box's own edit honours the filter too
    };
    for (const auto& c : cases) {
        TWinControl* field = c.field;
        SCOPED_TRACE(field->Name.c_str());
        field->Text = "";
        Script::typeText(field, c.typed);
        EXPECT_EQ(field->Text.get(), c.kept);
        Script::pressKey(field, VK_BACK);
        EXPECT_EQ(field->Text.get().Length(), AnsiString(c.kept).Length() - 1);
    }
}

TEST_F(ParaDialog, LeavingTheLineCountOrActiveLayerNormalisesItsText) {
    const std::string seventyDigits(70, '7');
    const std::string sixtyWide = std::string(58, ' ') + "12";
    const std::string fiftyNineWide = std::string(57, ' ') + "12";
    const struct {
        std::string text;
        const char* lineCount;
        const char* activeLayer;
    } cases[] = {
        {"abc", "0", "1"},          {seventyDigits, "0", "1"},   {" -12x", "-12", "1"},
        {"99999999999", "0", "1"},  {"0", "0", "1"},             {"-3", "-3", "1"},
        {"  +42 mils", "42", "42"}, {"2147483647", "2147483647", "2147483647"},
        {"-2147483648", "-2147483648", "1"}, {"", "0", "1"},     {sixtyWide, "0", "12"},
        {fiftyNineWide, "12", "12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        form->LineCountEdit->Text = c.text.c_str();
        form->LineCountEdit->OnExit(form->LineCountEdit);
        EXPECT_EQ(form->LineCountEdit->Text.get(), c.lineCount);
        form->ActionLayerCbBox->Text = c.text.c_str();
        form->ActionLayerCbBox->OnExit(form->ActionLayerCbBox);
        EXPECT_EQ(form->ActionLayerCbBox->Text.get(), c.activeLayer);
    }
}

TEST_F(ParaDialog, RunButtonsCloseWithTheirRequest) {
    const struct {
        TSpeedButton* TParaForm::*button;
        int request;
    } runs[] = {
        {&TParaForm::ApsRun1, ParaRunRequests::Aps},
        {&TParaForm::PartsRun1, ParaRunRequests::Parts},
        {&TParaForm::SpeedButton10, ParaRunRequests::Fixture},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.request);
        Show([&r](TParaForm& f) { (f.*r.button)->Click(); });   // closes the dialog itself
        EXPECT_EQ(form->RunRequest, r.request);
    }
}

TEST_F(ParaDialog, FixtureRunWithAnEmptyShiftStaysOpenAndTheLabelsZeroBoth) {
    Show([](TParaForm& f) {
        f.FixEdit1->Text = "10";
        f.FixEdit2->Text = "";
        f.SpeedButton10->Click();
        EXPECT_TRUE(f.Visible);
        EXPECT_EQ(f.ModalResult, mrNone);
        EXPECT_EQ(f.RunRequest, ParaRunRequests::None);
        f.Label2->Click();
        EXPECT_EQ(f.FixEdit1->Text.get(), "0");
        EXPECT_EQ(f.FixEdit2->Text.get(), "0");
        f.FixEdit1->Text = "5";
        f.Label1->Click();
        EXPECT_EQ(f.FixEdit1->Text.get(), "0");
        f.OKBtn->Click();
    });
    EXPECT_EQ(form->RunRequest, ParaRunRequests::None);
}

TEST_F(ParaDialog, ACountChangedAndChangedBackLeavesTheMergeMarkClear) {
    Show([](TParaForm& f) {
        f.TopLayerCount->Text = "2";
        EXPECT_TRUE(f.LayerCountChanged());
        f.BotLayerCbBox2->Text = "3";
        f.TopLayerCount->Text = "1";
        EXPECT_TRUE(f.LayerCountChanged());   // the bottom shown count still differs
        f.BotLayerCbBox2->Text = "1";
        EXPECT_FALSE(f.LayerCountChanged());
        f.OKBtn->Click();
    });
    EXPECT_FALSE(form->LayerCountChanged());
}

TEST_F(ParaDialog, ItemListsAreCleanedAtCloseOnlyWhileMarkedAndTheMarkStays) {
    form->OpenItemMemo->Lines->Clear();
    for (const char* line : {"Error Test", "  Void  ", "", "\tBroken\r", "Other"}) form->OpenItemMemo->Lines->Add(line);
    form->ShortItemMemo->Lines->Clear();
    for (const char* line : {" ", "Short"}) form->ShortItemMemo->Lines->Add(line);
    const std::vector<std::string> open = Lines(form->OpenItemMemo->Lines);

    // Unmarked: the lists close as they are.
    form->SetKeyInListsTouched(false);
    Show([](TParaForm& f) { f.OKBtn->Click(); });
    EXPECT_EQ(Lines(form->OpenItemMemo->Lines), open);

    form->SetKeyInListsTouched(true);
    Show([](TParaForm& f) { f.OKBtn->Click(); });
    EXPECT_EQ(Lines(form->OpenItemMemo->Lines),
              (std::vector<std::string>{"Error Test", "Void", "Broken", "Other"}));
    EXPECT_EQ(Lines(form->ShortItemMemo->Lines), (std::vector<std::string>{"Short"}));
    EXPECT_TRUE(form->KeyInListsTouched());
}

TEST_F(ParaDialog, EditingAListOrTheAutoNoteBoxMarksTheListsForCleanUp) {
    const std::vector<std::pair<const char*, std::function<void(TParaForm&)>>> edits = {
        {"open items", [](TParaForm& f) { f.OpenItemMemo->Lines->Add("  New  "); }},
        {"short items", [](TParaForm& f) { f.ShortItemMemo->Text = "A\r\nB"; }},
        {"auto note", [](TParaForm& f) { f.AutoCreateNoteCheckBox->Checked = !f.AutoCreateNoteCheckBox->Checked; }},
    };
    for (const auto& [what, edit] : edits) {
        SCOPED_TRACE(what);
        form->SetKeyInListsTouched(false);
        edit(*form);
        EXPECT_TRUE(form->KeyInListsTouched());
    }
}

}  // namespace
