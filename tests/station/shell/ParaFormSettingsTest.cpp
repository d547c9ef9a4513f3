// The settings values read from the parameter form: each value comes from its
// own control, and without the form each keeps its design value.
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Choices.h"
#include "platform/forms/GroupBoxes.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Shapes.h"
#include "station/common/DrawingSettings.h"
#include "station/common/MarkColourSettings.h"
#include "station/shell/Form1.h"
#include "station/shell/ParaForm.h"
#include "station/view/MarkColours.h"

#include <gtest/gtest.h>

namespace {

class ParaFormSettings : public ::testing::Test {
protected:
    void SetUp() override {
        Application->CreateForm(Form1);
        Application->CreateForm(ParaForm);
    }
    // Runs `read` as if the parameter form did not exist.
    template <typename Read>
    static auto WithoutForm(Read read) {
        TParaForm* const kept = ParaForm;
        ParaForm = nullptr;
        auto value = read();
        ParaForm = kept;
        return value;
    }
};

TEST_F(ParaFormSettings, MarkColoursComeFromTheirOwnSwatches) {
    ParaForm->Shape12->Brush->Color = clAqua;
    ParaForm->Shape13->Brush->Color = clOlive;
    ParaForm->DrawMarkShape->Brush->Color = clNavy;
    const MarkColourSettings s = ReadMarkColourSettings();
    EXPECT_EQ(s.side1Line, clAqua);
    EXPECT_EQ(s.side2Line, clOlive);
    EXPECT_EQ(s.drawMark, clNavy);
    // The marks drawn: a mark of kind 1 leads with the second side's colour.
    EXPECT_EQ(LeaderLineColour(1), clOlive);
    EXPECT_EQ(LeaderLineColour(0), clAqua);
    EXPECT_EQ(SmallViewMarkColour(), clAqua);
    EXPECT_EQ(BoardViewMarkColour(), clNavy);

    const MarkColourSettings design = WithoutForm(ReadMarkColourSettings);
    EXPECT_EQ(design.side1Line, ParaFormColours::Side1Line);
    EXPECT_EQ(design.side2Line, ParaFormColours::Side2Line);
    EXPECT_EQ(design.drawMark, ParaFormColours::DrawMark);
}

TEST_F(ParaFormSettings, DrawingSettingsComeFromTheirOwnControls) {
    ParaForm->TopLayerCbBox2->Text = "2";
    ParaForm->BotLayerCbBox2->Text = "3";
    ParaForm->ActionLayerCbBox->Text = "4";
    ParaForm->Thine1->Checked = true;
    ParaForm->Shape14->Brush->Color = clAqua;
    ParaForm->Shape15->Brush->Color = clOlive;
    ParaForm->ShowModeGroup->ItemIndex = 2;
    ParaForm->LineCountEdit->Text = "250";
    ParaForm->Shape1->Brush->Color = clNavy;
    ParaForm->Shape2->Brush->Color = clTeal;
    ParaForm->Shape3->Brush->Color = clMaroon;
    const DrawingSettings s = ReadDrawingSettings();
    EXPECT_EQ(s.topLightLayers, 2);
    EXPECT_EQ(s.bottomLightLayers, 3);
    EXPECT_EQ(s.actionLayers, 4);
    EXPECT_TRUE(s.thinNet);
    EXPECT_EQ(s.netColorA, clAqua);
    EXPECT_EQ(s.netColorB, clOlive);
    EXPECT_EQ(s.bigNetMode, 2);
    EXPECT_EQ(s.bigNetLines, 250);
    EXPECT_EQ(s.apsColor, clNavy);
    EXPECT_EQ(s.partsColor, clTeal);
    EXPECT_EQ(s.partsLocColor, clMaroon);

    const DrawingSettings design = WithoutForm(ReadDrawingSettings);
    const DrawingSettings expected;
    EXPECT_EQ(design.topLightLayers, expected.topLightLayers);
    EXPECT_EQ(design.bigNetLines, expected.bigNetLines);
    EXPECT_FALSE(design.thinNet);
    EXPECT_EQ(design.netColorA, ParaFormColours::Net1);
    EXPECT_EQ(design.partsLocColor, ParaFormColours::PartsLocation);
}

}  // namespace
