#pragma once
// A board window over a test board folder, with the main window it needs, and
// the expectation of one message box with a given text and caption.
#include "platform/system/text/AnsiString.h"
#include "station/document/Form2.h"
#include "support/BoardFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

class TSaveDialog;

namespace BoardFixture {

class BoardWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A board window (not shown) on a new folder "C:\<name>" holding `board`,
    // its layer list taken from the board's layers.
    TForm2* OpenWindow(const std::string& name, const Board& board);

    // Shows board units 0..extent on a width x height surface and fits the scale.
    void ShowBoardWindow(int width, int height, float extent);
    // The paint box at the window's corner, width x height, and the board's
    // layers and points loaded into the view it shows, not yet drawn.
    void LoadViewInPaintBox(int width, int height);
    // The pixel at a board position: in the back buffer, on the paint box's
    // surface, or on a bitmap drawn in the view's transform.
    TColor BackBufferPixel(float x, float y) const;
    TColor PaintBoxPixel(float x, float y) const;
    TColor BitmapPixel(TBitmap& bitmap, float x, float y) const;

    BoardFolder folder;
    TForm2* window = nullptr;
};

// The next message box must show exactly this text and caption; answered OK.
void ExpectBox(const AnsiString& text, const AnsiString& caption);

// The caption of the station's error boxes.
inline constexpr char kErrorCaption[] = "Error Message";

// The next use of the main window's shared save dialog: `check` sees it as
// the command prepared it; the answer is the name and entry given, or Cancel.
void ExpectSave(std::optional<AnsiString> name, int entry = 1, std::function<void(TSaveDialog&)> check = {});

}  // namespace BoardFixture
