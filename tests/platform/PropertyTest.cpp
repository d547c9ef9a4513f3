// Properties read and write like the class library's: through the owner's
// getter and setter, in the expressions the system's code writes.
#include "SampleForms.h"

#include <gtest/gtest.h>

namespace {

TEST(Property, ReadsAndWritesThroughTheControl) {
    TRenameForm form(nullptr);
    int changes = 0;
    form.Edit1->OnChange = [&](TObject*) { ++changes; };

    form.Edit1->Text = "abc";
    EXPECT_TRUE(form.Edit1->Text == "abc");
    EXPECT_TRUE(form.Edit1->Text != "abd");
    EXPECT_EQ(form.Edit1->Text.get().Length(), 3);
    const AnsiString copy = form.Edit1->Text;
    EXPECT_EQ(copy, AnsiString("abc"));
    form.Label1->Caption = form.Edit1->Text;          // property to property copies the value
    EXPECT_EQ(form.Label1->Caption.get(), AnsiString("abc"));
    form.Edit1->Text = form.Edit1->Text + "d";
    EXPECT_EQ(form.Edit1->Text.get(), AnsiString("abcd"));
    EXPECT_EQ(changes, 2);

    form.Edit1->Left = form.Edit1->Left + form.Edit1->Width / 2;   // 72 + 85
    EXPECT_EQ(form.Edit1->Left, 157);
    form.Edit1->Top += 4;
    form.Edit1->Height -= 1;
    EXPECT_EQ(form.Edit1->BoundsRect(), Rect(157, 12, 327, 32));

    EXPECT_TRUE(form.Edit1->Enabled);
    form.Edit1->Enabled = false;
    EXPECT_FALSE(form.Edit1->Enabled);
    if (!form.Edit1->Enabled) form.Edit1->Enabled = true;
    EXPECT_TRUE(form.Edit1->Enabled && form.Edit1->Visible);

    form.ActiveControl = form.Edit1;
    EXPECT_EQ(form.ActiveControl->Name, AnsiString("Edit1"));   // -> reaches the object
    form.Tag = 9;                                                 // plain state
    form.Tag--;
    EXPECT_EQ(form.Tag, 8);
}

}  // namespace
