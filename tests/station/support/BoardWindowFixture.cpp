#include "tests/station/support/BoardWindowFixture.h"

#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/script/Script.h"
#include "platform/system/StringList.h"
#include "station/shell/Form1.h"

namespace BoardFixture {

void BoardWindowTest::SetUp() { Application->CreateForm(Form1); }

void BoardWindowTest::TearDown() {
    delete window;
    window = nullptr;
}

TForm2* BoardWindowTest::OpenWindow(const std::string& name, const Board& board) {
    folder = NewBoardFolder(name);
    WriteBoard(folder.native, board);
    window = new TForm2(Form1);
    window->BoardFolder = folder.windows;
    for (const Layer& layer : board.layers) window->LayerList->Add(layer.name.c_str());
    return window;
}

void ExpectBox(const AnsiString& text, const AnsiString& caption) {
    Script::expectMessageBox(IDOK, [text, caption](const Script::MessageBoxCall& call) {
        EXPECT_EQ(call.text, text);
        EXPECT_EQ(call.caption, caption);
    });
}

}  // namespace BoardFixture
