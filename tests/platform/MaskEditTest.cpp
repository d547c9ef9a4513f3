// The masked edit: texts fitted to the mask's places, typing limited to
// what the places take, and OnChange for program changes as for typing.
#include "platform/forms/Form.h"
#include "platform/forms/MaskEdit.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/script/Input.h"

#include <gtest/gtest.h>

namespace {

struct MaskedField {
    explicit MaskedField(const char* mask) : edit(new TMaskEdit(&form)) {
        edit->SetBounds(0, 0, 80, 21);
        edit->EditMask = mask;
        edit->OnChange = [this](TObject*) { ++changes; };
    }
    TForm form {nullptr};
    TMaskEdit* edit;
    int changes = 0;
};

struct FitCase {
    const char* mask;
    const char* text;
    const char* shown;
};

class MaskEditFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(MaskEditFit, AProgramTextFillsThePlacesFromTheLeft) {
    const FitCase& c = GetParam();
    MaskedField field(c.mask);
    field.edit->Text = c.text;
    EXPECT_EQ(field.edit->Text.get(), AnsiString(c.shown));
    EXPECT_EQ(Script::screenText(*field.edit), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Masks, MaskEditFit,
    ::testing::Values(FitCase{"99999999;1; ", "40000", "40000   "},     // unfilled places read as blanks
                      FitCase{"99999999;1; ", "123456789", "12345678"}, // wider than the mask: cut
                      FitCase{"999999;1; ", "", "      "},
                      FitCase{"999999;1; ", "-1", " 1    "},            // a sign fits no digit place
                      FitCase{"99;1;_", "7", "7_"},                     // the mask's own blank
                      FitCase{"99-99;1; ", "12-34", "12-34"},           // a literal stands in the text
                      FitCase{"99-99;1; ", "1234", "12-34"}));

TEST(MaskEdit, TypingTakesDigitsIntoFreePlacesOnly) {
    MaskedField field("999999;1; ");
    field.edit->SelectAll();
    Script::typeText(field.edit, "1a2.-3");
    EXPECT_EQ(field.edit->Text.get(), AnsiString("123   "));
    EXPECT_EQ(field.changes, 3);
    EXPECT_TRUE(field.edit->Modified);

    Script::typeText(field.edit, "4567");   // three places left: the last digit is refused
    EXPECT_EQ(field.edit->Text.get(), AnsiString("123456"));
    EXPECT_EQ(field.changes, 6);

    Script::pressKey(field.edit, VK_BACK);
    EXPECT_EQ(field.edit->Text.get(), AnsiString("12345 "));
    field.edit->SelectAll();
    Script::typeText(field.edit, "9");   // over a selection: the selection is blanked first
    EXPECT_EQ(field.edit->Text.get(), AnsiString("9     "));
}

TEST(MaskEdit, ProgramChangesOfTextAndMaskFireOnChange) {
    MaskedField field("999999;1; ");
    field.edit->Text = "42";
    EXPECT_EQ(field.changes, 1);
    field.edit->Text = "42    ";   // the same fitted text: no change
    EXPECT_EQ(field.changes, 1);
    EXPECT_FALSE(field.edit->Modified);

    field.edit->EditMask = "9999;1; ";   // the text follows the new mask
    EXPECT_EQ(field.edit->Text.get(), AnsiString("42  "));
    EXPECT_EQ(field.changes, 2);
    field.edit->Width = 31;
    EXPECT_EQ(field.edit->Width.get(), 31);

    field.edit->EditMask = "";   // a plain edit again
    field.edit->Text = "abc";
    EXPECT_EQ(field.edit->Text.get(), AnsiString("abc"));
}

TEST(MaskEdit, AMaskWithPlacesItDoesNotProvideIsRefused) {
    TForm form(nullptr);
    auto* edit = new TMaskEdit(&form);
    edit->EditMask = "99;1; ";
    EXPECT_THROW(edit->EditMask = "LL;1; ", EInvalidEditMask);
    EXPECT_EQ(edit->EditMask.get(), AnsiString("99;1; "));
}

}  // namespace
