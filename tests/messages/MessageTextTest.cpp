// The callers' side: binding, the current table and MessageText.
#include "messages/MessageTableExports.h"
#include "messages/MessageTables.h"
#include "platform/system/types/SysErrors.h"

#include <array>
#include <gtest/gtest.h>
#include <string>

namespace {

// The tables are process globals; every test leaves them as it found them.
class MessageTextTest : public ::testing::Test {
protected:
    // GoogleTest runs this after a failed assertion too, so a test that stops early does not leave
    // its table behind for the next one.
    void TearDown() override {
        MessageTableChT = savedChT_;
        MessageTableChS = savedChS_;
        MessageTableEng = savedEng_;
        MessageTableJpn = savedJpn_;
        CurMessageTable = savedCur_;
    }

private:
    // These initialisers run when the fixture object is built, which happens anew for each test
    // and before its body, so they hold the values from before any binding.
    const char* const* savedChT_ = MessageTableChT;
    const char* const* savedChS_ = MessageTableChS;
    const char* const* savedEng_ = MessageTableEng;
    const char* const* savedJpn_ = MessageTableJpn;
    const char* const* savedCur_ = CurMessageTable;
};

TEST_F(MessageTextTest, BindingFetchesEachLibrarysTable) {
    BindMessageTables();
    EXPECT_EQ(MessageTableChT, GetLanguageAddressChT());
    EXPECT_EQ(MessageTableChS, GetLanguageAddressChS());
    EXPECT_EQ(MessageTableEng, GetLanguageAddressEng());
    EXPECT_EQ(MessageTableJpn, GetLanguageAddressJpn());
}

TEST_F(MessageTextTest, LanguageModeSelectsItsTableAndEnglishOtherwise) {
    BindMessageTables();
    // The cases copy the table pointers as they are at this point, so the binding has to come
    // first.
    const struct {
        int mode;
        const char* const* table;
    } cases[] = {
        {0, MessageTableEng}, {1, MessageTableChT}, {2, MessageTableChS}, {3, MessageTableJpn},
        {-1, MessageTableEng}, {4, MessageTableEng}, {1000, MessageTableEng},
    };
    for (const auto& c : cases) EXPECT_EQ(MessageTableOfLangMode(c.mode), c.table) << "mode " << c.mode;
}

TEST_F(MessageTextTest, ReadsTheCurrentTableAtEachCall) {
    // The strings own the characters and the pointer arrays only refer to them, so both sets must
    // stay alive and unchanged while CurMessageTable points at them.
    std::array<std::string, kMessageRowCount> first, second;
    std::array<const char*, kMessageRowCount> firstTable{}, secondTable{};
    for (int n = 0; n < kMessageRowCount; ++n) {
        first[n] = "first " + std::to_string(n);
        second[n] = "second " + std::to_string(n);
        firstTable[n] = first[n].c_str();
        secondTable[n] = second[n].c_str();
    }
    CurMessageTable = firstTable.data();
    EXPECT_EQ(MessageText(0), "first 0");
    EXPECT_EQ(MessageText(1279), "first 1279");
    // This value is taken before the switch and checked after it: text already returned must not
    // follow the table.
    const AnsiString kept = MessageText(7);
    CurMessageTable = secondTable.data();
    EXPECT_EQ(MessageText(7), "second 7");
    EXPECT_EQ(kept, "first 7");
}

TEST_F(MessageTextTest, RowOutsideTheTableIsRefused) {
    BindMessageTables();
    CurMessageTable = MessageTableEng;
    // The lowest int is written as a subtraction because 2147483648 does not fit in an int, and
    // the braced list needs one type throughout.
    for (int n : {-1, kMessageRowCount, kMessageRowCount + 1, -2147483647 - 1, 2147483647})
        EXPECT_THROW(MessageText(n), ERangeError) << "row " << n;
}

TEST_F(MessageTextTest, ReadBeforeBindingIsRefused) {
    // Row 10 exists in the bound tables, so the null table alone is the cause of the refusal.
    CurMessageTable = nullptr;
    EXPECT_THROW(MessageText(10), ERangeError);
}

// The line break, the leading blank and the trailing blanks must all come through MessageText
// unchanged.
TEST_F(MessageTextTest, KeepsBytesAsStored) {
    BindMessageTables();
    CurMessageTable = MessageTableEng;
    EXPECT_EQ(MessageText(14), "It is old MAP Data\nRead ?");
    EXPECT_EQ(MessageText(723), " %");
    EXPECT_EQ(MessageText(863), "Plaese Select Probe Head ...   ");
}

}  // namespace
