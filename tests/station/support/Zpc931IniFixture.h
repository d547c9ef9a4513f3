#pragma once
// The ZPC931 INI editor over its file in a fresh drive root: the file put in
// place byte for byte, read back, and the editor's rows and message boxes.
#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/script/Script.h"
#include "platform/system/files/Paths.h"
#include "station/output/EditZpc931iniForm.h"
#include "station/output/Zpc931IniText.h"
#include "station/common/MessageRows.h"
#include "tests/support/NativeFile.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace Zpc931IniTest {

using Platform::NativePath;
using Row = std::array<std::string, Zpc931Ini::kFieldCount>;

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        BindMessageTables();
        savedTable_ = CurMessageTable;
        CurMessageTable = MessageTableEng;
    }
    void TearDown() override { CurMessageTable = savedTable_; }

    static std::string NativeIni() { return NativePath(Zpc931Ini::kPath); }
    static void PutIni(const std::string& bytes) {
        std::filesystem::create_directories(NativePath(Zpc931Ini::kFolder));
        std::ofstream(NativeIni(), std::ios::binary) << bytes;
    }
    static std::string IniBytes() { return ReadNative(NativeIni()); }

    static Row RowOf(TEditZpc931iniForm& form, int row) {
        Row cells;
        for (int col = 1; col <= Zpc931Ini::kFieldCount; ++col) cells[col - 1] = form.StringGrid1->Cells[col][row].str();
        return cells;
    }
    static void SetRow(TEditZpc931iniForm& form, int row, const Row& cells) {
        for (int col = 1; col <= Zpc931Ini::kFieldCount; ++col) form.StringGrid1->Cells[col][row] = cells[col - 1];
    }

    // The confirmation of a save, answered OK.
    static void ExpectSavedBox() {
        Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& call) {
            EXPECT_EQ(call.text, AnsiString("Data Already Save To \n\nC:\\MERVEL\\OUTEST.REF\\Zpc931.INI    "));
            EXPECT_EQ(call.caption, AnsiString(" Data Save To File "));
            EXPECT_EQ(call.icon, static_cast<unsigned>(MB_ICONINFORMATION));
        });
    }
    // The box of a file that cannot be written, answered OK.
    static void ExpectFileErrorBox() {
        Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& call) {
            EXPECT_EQ(call.text, MessageText(MessageRow::FileOpenError) + "\n" + Zpc931Ini::kPath);
            EXPECT_EQ(call.caption, MessageText(MessageRow::ErrorCaption));
        });
    }
    // The question on the way out with unsaved changes, given this answer.
    static void ExpectSaveQuestion(int answer) {
        Script::expectMessageBox(answer, [](const Script::MessageBoxCall& call) {
            EXPECT_EQ(call.text,
                      AnsiString("C:\\MERVEL\\OUTEST.REF\\Zpc931.INI    \n\nFile has been changed. Save File ?    "));
            EXPECT_EQ(call.caption, AnsiString("Message..."));
            EXPECT_EQ(call.offered, (std::vector<int>{IDYES, IDNO, IDCANCEL}));
            EXPECT_EQ(call.icon, static_cast<unsigned>(MB_ICONEXCLAMATION));
        });
    }

private:
    const char* const* savedTable_ = nullptr;
};

}  // namespace Zpc931IniTest
