/*
 * Opens a board window for a test and reads its pixels back. SetUp creates the main window,
 * OpenWindow writes the board's folder and builds the window on it, and TearDown deletes that
 * window. The view is set either by ShowBoardWindow or by LoadViewInPaintBox, and the pixel
 * readers then go through the window's current transform, so a view must be in place before they
 * are called.
 */
#include "tests/station/support/BoardWindowFixture.h"

#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/script/Script.h"
#include "platform/system/text/StringList.h"
#include "platform/graphics/Bitmap.h"
#include "platform/forms/PaintBox.h"
#include "station/shell/Form1.h"
#include "station/view/ViewTransform.h"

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

void BoardWindowTest::LoadViewInPaintBox(int width, int height) {
    // An aligned control takes its bounds from its parent, so the alignment goes before the size
    // is set.
    window->PaintBox1->Align = alNone;
    window->PaintBox1->SetBounds(0, 0, width, height);
    window->DeferRedraw = true;
    LoadBoardView(window, true);
    window->DeferRedraw = false;
}

void ExpectBox(const AnsiString& text, const AnsiString& caption) {
    // The strings are captured by value because the handler runs when the box appears, after this
    // function has returned.
    Script::expectMessageBox(IDOK, [text, caption](const Script::MessageBoxCall& call) {
        EXPECT_EQ(call.text, text);
        EXPECT_EQ(call.caption, caption);
    });
}

void ExpectSave(std::optional<AnsiString> name, int entry, std::function<void(TSaveDialog&)> check) {
    Script::expectDialog<TSaveDialog>(
        Script::kSaveDialog,
        [name, entry, check](TSaveDialog& d) {
            // The check runs before any answer is filled in, and also when the answer will be
            // Cancel.
            if (check) check(d);
            if (!name) return false;
            d.FileName = *name;
            d.FilterIndex = entry;
            return true;
        },
        "SaveDialog2");
}

void BoardWindowTest::ShowBoardWindow(int width, int height, float extent) {
    window->ViewWidth = width;
    window->ViewHeight = height;
    // Integer halves: a width of 201 gives 100.
    window->ViewHalfWidth = width / 2;
    window->ViewHalfHeight = height / 2;
    window->ViewWindow[ViewMinX] = window->ViewWindow[ViewMinY] = 0;
    window->ViewWindow[ViewMaxX] = window->ViewWindow[ViewMaxY] = extent;
    FitViewScale(window);
}

TColor BoardWindowTest::BitmapPixel(TBitmap& bitmap, float x, float y) const {
    // The bitmap must have been drawn with the view the window has now, or the position lands on
    // another pixel.
    int sx, sy;
    BoardToScreen(window, &sx, &sy, x, y);
    return bitmap.Canvas->Pixels[sx][sy];
}

TColor BoardWindowTest::BackBufferPixel(float x, float y) const { return BitmapPixel(*window->BackBuffer, x, y); }

TColor BoardWindowTest::PaintBoxPixel(float x, float y) const {
    int sx, sy;
    BoardToScreen(window, &sx, &sy, x, y);
    return window->PaintBox1->SurfacePixel(sx, sy);
}

}  // namespace BoardFixture
