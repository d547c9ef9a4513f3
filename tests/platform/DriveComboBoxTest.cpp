// The drive combo box lists the mapped drives and reports the chosen one.
#include "platform/forms/DriveComboBox.h"
#include "platform/forms/Form.h"
#include "platform/system/files/Paths.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

TEST(DriveComboBox, ListsMappedDrivesAndFiresOnChange) {
    std::filesystem::create_directories(Platform::DriveRoot('c'));
    std::filesystem::create_directories(Platform::DriveRoot('e'));
    TForm form(nullptr);
    auto* drives = new TDriveComboBox(&form);
    EXPECT_EQ(drives->Drive.get(), 'c');
    EXPECT_EQ(drives->Items->CommaText.get(), AnsiString("c:,e:"));
    EXPECT_EQ(drives->Text.get(), AnsiString("c:"));
    int changes = 0;
    drives->OnChange = [&](TObject* sender) {
        EXPECT_EQ(sender, drives);
        ++changes;
    };
    drives->Drive = 'E';   // either case
    EXPECT_EQ(drives->Drive.get(), 'e');
    EXPECT_EQ(drives->Text.get(), AnsiString("e:"));
    EXPECT_EQ(changes, 1);
    drives->Drive = 'e';   // no change, no event
    EXPECT_EQ(changes, 1);
    drives->Drive = 'd';   // not mapped: shown all the same
    EXPECT_EQ(drives->Text.get(), AnsiString("d:"));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(drives->Items->CommaText.get(), AnsiString("c:,e:,d:"));
    drives->BuildList();   // listed again: only the mapped ones and the chosen one
    EXPECT_EQ(drives->Items->CommaText.get(), AnsiString("c:,e:,d:"));
    std::filesystem::create_directories(Platform::DriveRoot('d'));
    drives->BuildList();
    EXPECT_EQ(drives->Items->CommaText.get(), AnsiString("c:,d:,e:"));
    drives->Drive = '1';   // not a drive
    EXPECT_EQ(drives->Drive.get(), 'd');
}

}  // namespace
