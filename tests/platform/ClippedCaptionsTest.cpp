// The check for cut captions: on a form of every kind of captioned control,
// each one too small for its text is named, and the ones with room are not;
// a caption that runs under a sibling stacked above it or past its parent's
// edge counts as cut, its blanks at the end aside. The faces the forms ask
// for are the project's fonts.
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Form.h"
#include "platform/forms/GroupBoxes.h"
#include "platform/forms/HeaderControl.h"
#include "platform/forms/ListView.h"
#include "platform/forms/PageControl.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/StringGrid.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/system/text/CodePage.h"
#include "platform/testing/ClippedCaptions.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr char kLongText[] = "A caption far longer than its control";
constexpr char kShortText[] = "OK";

template <class C>
C* Place(TForm& form, TWinControl* parent, const char* name, int left, int top, int width, int height) {
    auto* control = new C(&form);
    control->Name = name;
    control->Parent = parent;
    control->SetBounds(left, top, width, height);
    return control;
}

std::set<std::string> ClippedNames(TForm& form) {
    std::set<std::string> names;
    for (const auto& clipped : Platform::Testing::ClippedCaptions(form)) names.insert(clipped.control);
    return names;
}

class ClippedCaptions : public ::testing::Test {
protected:
    ClippedCaptions() {
        form.Name = "Sample";
        form.SetBounds(0, 0, 640, 400);
    }
    TForm form{nullptr};
};

TEST_F(ClippedCaptions, NamesEachKindOfControlTooSmallForItsText) {
    int top = 0;
    auto next = [&top] { return top += 30; };
    auto fixedLabel = [&](const char* name, int width, const char* text) {
        auto* label = Place<TLabel>(form, &form, name, 8, next(), width, 20);
        label->AutoSize = false;
        label->Caption = text;
    };
    fixedLabel("NarrowLabel", 30, kLongText);
    fixedLabel("WideLabel", 300, kShortText);
    Place<TButton>(form, &form, "NarrowButton", 8, next(), 40, 25)->Caption = kLongText;
    Place<TButton>(form, &form, "WideButton", 8, next(), 75, 25)->Caption = kShortText;
    Place<TCheckBox>(form, &form, "NarrowCheck", 8, next(), 60, 18)->Caption = kLongText;
    Place<TCheckBox>(form, &form, "WideCheck", 8, next(), 300, 18)->Caption = kShortText;
    Place<TRadioButton>(form, &form, "NarrowRadio", 8, next(), 60, 18)->Caption = kLongText;
    Place<TGroupBox>(form, &form, "NarrowGroup", 8, next(), 50, 28)->Caption = kLongText;
    Place<TPanel>(form, &form, "NarrowPanel", 8, next(), 40, 24)->Caption = kLongText;

    auto* group = Place<TRadioGroup>(form, &form, "Choices", 320, 8, 120, 80);
    group->Items->Add(kShortText);
    group->Items->Add(kLongText);

    auto* grid = Place<TStringGrid>(form, &form, "Grid", 320, 100, 300, 80);
    grid->ColCount = 3;
    grid->RowCount = 3;
    grid->ColWidths[0] = 20;
    grid->ColWidths[2] = 0;   // hidden
    for (int col = 0; col < 3; ++col) grid->Cells[col][0] = "Item";
    grid->Cells[1][1] = kLongText;   // a data row is no title

    auto* header = Place<THeaderControl>(form, &form, "Header", 320, 200, 300, 20);
    header->Sections->Add()->Width = 20;
    header->Sections[0]->Text = "Source";
    header->Sections->Add()->Width = 100;
    header->Sections[1]->Text = "Source";

    auto* list = Place<TListView>(form, &form, "List", 320, 230, 300, 80);
    list->ViewStyle = vsReport;
    list->Columns->Add()->Caption = kLongText;
    list->Columns->Items[0]->Width = 30;
    list->Columns->Add()->Caption = kShortText;
    list->Columns->Items[1]->Width = 100;

    auto* bar = new TStatusBar(&form);
    bar->Name = "Status";
    bar->Parent = &form;
    bar->Panels->Add()->Width = 40;
    bar->Panels[0]->Text = kLongText;
    bar->Panels->Add()->Width = 100;
    bar->Panels[1]->Text = kShortText;

    EXPECT_EQ(ClippedNames(form),
              (std::set<std::string>{"NarrowLabel", "NarrowButton", "NarrowCheck", "NarrowRadio", "NarrowGroup",
                                     "NarrowPanel", "Choices item 1", "Grid column 0", "Header section 0",
                                     "List column 0", "Status panel 0"}));
}

TEST_F(ClippedCaptions, ReportNamesFormControlTextAndWhy) {
    Place<TButton>(form, &form, "Narrow", 8, 8, 30, 25)->Caption = kLongText;
    const auto clipped = Platform::Testing::ClippedCaptions(form);
    ASSERT_EQ(clipped.size(), 1u);
    EXPECT_EQ(clipped[0].text, kLongText);
    const std::string line = Platform::Testing::Describe(form, clipped[0]);
    EXPECT_EQ(line.rfind(std::string("Sample.Narrow \"") + kLongText + "\": needs ", 0), 0u) << line;
    EXPECT_NE(line.find(" px, has "), std::string::npos) << line;
}

TEST_F(ClippedCaptions, CaptionUnderASiblingAboveItOrPastTheParentsEdgeIsCut) {
    // An auto-sized label is as wide as its text, but the edit made after it
    // lies over its end.
    Place<TLabel>(form, &form, "Covered", 8, 8, 10, 16)->Caption = kLongText;
    Place<TEdit>(form, &form, "Edit1", 60, 4, 100, 21);
    // The same under a sibling made before it: the label is on top.
    Place<TEdit>(form, &form, "Edit2", 60, 40, 100, 21);
    Place<TLabel>(form, &form, "OnTop", 8, 44, 10, 16)->Caption = kLongText;
    // Under a hidden sibling nothing is covered.
    Place<TLabel>(form, &form, "HiddenAbove", 8, 80, 10, 16)->Caption = kLongText;
    Place<TEdit>(form, &form, "Edit3", 60, 76, 100, 21)->Visible = false;
    // Blanks at the end of a caption draw nothing: covering them cuts nothing.
    auto* blankEnd = Place<TLabel>(form, &form, "BlankEnd", 8, 100, 10, 16);
    blankEnd->Caption = "Name: ";
    Place<TEdit>(form, &form, "EditOnBlank", blankEnd->Left + blankEnd->Width - 2, 96, 60, 21);
    // A label wider than its panel is cut at the panel's edge.
    auto* panel = Place<TPanel>(form, &form, "Box", 8, 120, 60, 40);
    Place<TLabel>(form, panel, "PastEdge", 4, 4, 10, 16)->Caption = kLongText;

    std::set<std::string> problems;
    for (const auto& clipped : Platform::Testing::ClippedCaptions(form))
        problems.insert(clipped.control + ": " + clipped.problem);
    EXPECT_EQ(problems, (std::set<std::string>{"Covered: covered by Edit1", "PastEdge: runs past the edge of Box"}));
}

TEST_F(ClippedCaptions, AHiddenControlIsJudgedByItsOwnRoomAndAPageTheUserCanTurnToByItsPlace) {
    // Hidden: too small for its text counts, its place does not.
    auto* hidden = Place<TButton>(form, &form, "HiddenNarrow", 8, 8, 30, 25);
    hidden->Caption = kLongText;
    hidden->Visible = false;
    auto* hiddenPast = Place<TLabel>(form, &form, "HiddenPastEdge", 600, 40, 10, 16);
    hiddenPast->Caption = kLongText;
    hiddenPast->Visible = false;

    // On the page not shown, a label under an edit; on a page without a tab
    // the same is never seen.
    auto* pages = Place<TPageControl>(form, &form, "Pages", 8, 80, 400, 200);
    auto addPage = [&](const char* name) {
        auto* sheet = new TTabSheet(&form);
        sheet->Name = name;
        sheet->PageControl = pages;
        return sheet;
    };
    addPage("First");
    TTabSheet* second = addPage("Second");
    TTabSheet* untabbed = addPage("Untabbed");
    untabbed->TabVisible = false;
    for (TTabSheet* sheet : {second, untabbed}) {
        Place<TLabel>(form, sheet, sheet == second ? "UnderEdit" : "NeverSeen", 8, 8, 10, 16)->Caption = kLongText;
        Place<TEdit>(form, sheet, sheet == second ? "EditOnSecond" : "EditNeverSeen", 60, 4, 100, 21);
    }
    ASSERT_EQ(pages->ActivePageIndex.get(), 0);

    std::set<std::string> problems;
    for (const auto& clipped : Platform::Testing::ClippedCaptions(form))
        problems.insert(clipped.control + ": " + clipped.problem.substr(0, clipped.problem.find(' ')));
    EXPECT_EQ(problems, (std::set<std::string>{"HiddenNarrow: needs", "UnderEdit: covered"}));
}

// A tab bar shows its tabs side by side: on a bar too narrow for all of them
// the tabs from the first that does not fit whole to the last are cut.
TEST_F(ClippedCaptions, TabsPastTheEndOfTheirBarAreCut) {
    const char* const captions[] = {"Color Setup", "APS", "Fixture", "Compare", "Image Layer", "Key In"};
    for (const auto& [name, width] : {std::pair{"Narrow", 220}, std::pair{"Wide", 600}}) {
        auto* pages = Place<TPageControl>(form, &form, name, 8, name == std::string("Narrow") ? 8 : 200, width, 150);
        for (const char* caption : captions) {
            auto* sheet = new TTabSheet(&form);
            sheet->PageControl = pages;
            sheet->Caption = caption;
        }
    }
    const auto clipped = Platform::Testing::ClippedCaptions(form);
    ASSERT_FALSE(clipped.empty());
    const std::string firstCut = clipped.front().control;
    ASSERT_EQ(firstCut.rfind("Narrow tab ", 0), 0u) << firstCut;
    const std::size_t first = std::stoul(firstCut.substr(std::string("Narrow tab ").size()));
    EXPECT_GT(first, 0u) << "the first tab fits";
    std::vector<std::string> expected, found;
    for (std::size_t i = first; i < std::size(captions); ++i)
        expected.push_back("Narrow tab " + std::to_string(i) + " " + captions[i]);
    for (const auto& c : clipped) found.push_back(c.control + " " + c.text);
    EXPECT_EQ(found, expected);
}

TEST_F(ClippedCaptions, MeasuresInTheFontTheControlShows) {
    auto* button = Place<TButton>(form, &form, "Button1", 8, 8, 100, 25);
    button->Caption = "Load Parts";
    EXPECT_TRUE(ClippedNames(form).empty());
    // A bigger face set after the design shows at once in the measure.
    button->ParentFont = false;
    button->Font->Size = 30;
    EXPECT_EQ(ClippedNames(form), (std::set<std::string>{"Button1"}));
}

TEST_F(ClippedCaptions, JapaneseTextIsMeasuredInItsCodePage) {
    const int before = Platform::CurrentCodePage();
    Platform::SetCurrentCodePage(932);
    // "ファイル名" (file name) five times: wider than the button.
    std::string text;
    for (int i = 0; i < 5; ++i) text += "\x83\x74\x83\x40\x83\x43\x83\x8B\x96\xBC";
    auto* button = Place<TButton>(form, &form, "Button1", 8, 8, 75, 25);
    button->Caption = AnsiString(text);
    const auto clipped = Platform::Testing::ClippedCaptions(form);
    Platform::SetCurrentCodePage(before);
    ASSERT_EQ(clipped.size(), 1u);
    EXPECT_EQ(clipped[0].text.substr(0, 15), "ファイル名");
}

// The check means what it says only in the project's faces, which
// scripts/install-fonts.sh maps from the names the forms ask for.
TEST(ProjectFonts, TheFormsFaceNamesResolveToTheInstalledFonts) {
    struct Case {
        const char* name;
        TFontCharset charset;
        const char* family;
    };
    const Case cases[] = {
        {"MS Sans Serif", DEFAULT_CHARSET, "DejaVu Sans"},
        {"Arial", DEFAULT_CHARSET, "DejaVu Sans"},
        // "ＭＳ Ｐゴシック" in code page 932.
        {"\x82\x6c\x82\x72\x20\x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e", SHIFTJIS_CHARSET, "IPAPGothic"},
    };
    for (const Case& c : cases) {
        TFont font;
        font.Name = c.name;
        font.Charset = c.charset;
        EXPECT_EQ(Platform::Testing::ResolvedFamily(font), c.family) << c.name;
    }
}

}  // namespace
