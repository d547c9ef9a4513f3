#pragma once
// A board window over a test board folder, with the main window it needs, and
// the expectation of one message box with a given text and caption.
#include "platform/system/AnsiString.h"
#include "station/document/Form2.h"
#include "tests/station/support/BoardFixture.h"

#include <gtest/gtest.h>
#include <memory>

namespace BoardFixture {

class BoardWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A board window (not shown) on a new folder "C:\<name>" holding `board`,
    // its layer list taken from the board's layers.
    TForm2* OpenWindow(const std::string& name, const Board& board);

    BoardFolder folder;
    TForm2* window = nullptr;
};

// The next message box must show exactly this text and caption; answered OK.
void ExpectBox(const AnsiString& text, const AnsiString& caption);

}  // namespace BoardFixture
