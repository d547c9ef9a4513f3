// The paint box: a surface that keeps what was drawn across resizes, OnPaint
// from the event loop, and mouse and wheel input in the paint box's pixels.
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/CursorPos.h"
#include "platform/forms/Form.h"
#include "platform/forms/KeyQueue.h"
#include "platform/forms/PaintBox.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/graphics/Bitmap.h"
#include "platform/script/Input.h"
#include "platform/script/Mouse.h"
#include "platform/script/QueuedKeys.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A form with a paint box placed away from the form's corner, so that paint
// box pixels and form pixels differ.
class TBoxForm : public TForm {
public:
    explicit TBoxForm(TComponent* owner) : TForm(owner) {
        // The box lies at 20,30 in the form, so box pixel 12,34 is form pixel 32,64. The wheel and
        // mapping tests count on this offset; with the box at 0,0 a mix-up of the two pixel
        // systems would go unnoticed.
        SetBounds(50, 60, 300, 240);
        PaintBox1 = new TPaintBox(this);
        PaintBox1->Name = "PaintBox1";
        PaintBox1->SetBounds(20, 30, 100, 80);
        // Black is what the surface test expects in area that a resize adds, so it must differ
        // from the red the test draws with.
        PaintBox1->Color = clBlack;
        Edit1 = new TEdit(this);
        // Spans columns 150 to 249, clear of the box's starting width, and gives the key tests a
        // control that can receive keys.
        Edit1->SetBounds(150, 10, 100, 24);
    }
    TPaintBox* PaintBox1 {};
    TEdit* Edit1 {};
};

TEST(PaintBox, SurfaceKeepsItsPixelsAcrossResizesAndClearsNewAreaToColor) {
    TBoxForm form(nullptr);
    TPaintBox* box = form.PaintBox1;
    // Drawn before the form was ever shown: the surface exists already.
    box->Canvas->Brush->Color = clRed;
    box->Canvas->FillRect(Rect(10, 10, 20, 20));
    EXPECT_EQ(box->SurfacePixel(15, 15), clRed);

    // Growing from 100x80 to 150x120 puts 140,110 in new area on both axes, while 15,15 lies in
    // the old area and must stay red.
    box->SetBounds(20, 30, 150, 120);   // grows while hidden
    // No event loop turn comes before this check, so the surface has to follow the new bounds at
    // once.
    EXPECT_EQ(box->Canvas->ClipRect.get(), Rect(0, 0, 150, 120));
    EXPECT_EQ(box->SurfacePixel(15, 15), clRed);
    EXPECT_EQ(box->SurfacePixel(140, 110), clBlack);

    form.Show();
    Application->ProcessMessages();
    // Width 12 keeps columns 0 to 11. Widening again fills from column 12 on with black, so 11,15
    // is the last red column and 15,15, red before, is lost.
    box->Width = 12;                     // cuts the square
    box->Width = 150;
    EXPECT_EQ(box->SurfacePixel(11, 15), clRed);
    EXPECT_EQ(box->SurfacePixel(15, 15), clBlack);

    box->Align = alClient;               // placed by the form's layout
    // The layout sets the size, so the loop has to turn before the surface is compared with the
    // client area.
    Application->ProcessMessages();
    TBitmap copy;
    // The copy starts with no size set and takes the surface's size. The red at 11,15 shows that
    // the layout's resize kept the pixels as well.
    box->CopySurfaceTo(&copy);
    EXPECT_EQ(copy.Width, form.ClientWidth.get());
    EXPECT_EQ(copy.Height, form.ClientHeight.get());
    EXPECT_EQ(copy.Canvas->Pixels[11][15], clRed);
}

TEST(PaintBox, TakesItsParentsColourUntilGivenItsOwn) {
    TForm form(nullptr);
    form.Color = clNavy;
    auto* box = new TPaintBox(&form);
    box->SetBounds(0, 0, 20, 20);
    EXPECT_TRUE(box->ParentColor);
    EXPECT_EQ(box->Color.get(), clNavy);
    // Column 25 exists only after the width grows from 20 to 30, so its navy must come from the
    // inherited colour, as the box has none of its own yet.
    box->Width = 30;   // the new area takes the colour shown
    EXPECT_EQ(box->SurfacePixel(25, 5), clNavy);
    // While ParentColor holds, a change of the form's colour reaches the box without an event loop
    // turn.
    form.Color = clMaroon;
    EXPECT_EQ(box->Color.get(), clMaroon);
    // Assigning a colour clears ParentColor as a side effect, which is why the form's next change
    // no longer reaches the box.
    box->Color = clGreen;
    EXPECT_FALSE(box->ParentColor);
    form.Color = clNavy;
    EXPECT_EQ(box->Color.get(), clGreen);
}

TEST(PaintBox, OnPaintRunsFromTheEventLoopNotFromDrawing) {
    TBoxForm form(nullptr);
    TPaintBox* box = form.PaintBox1;
    int paints = 0;
    box->OnPaint = [&](TObject* sender) {
        EXPECT_EQ(sender, box);
        ++paints;
        box->Canvas->Pen->Color = clLime;
        box->Canvas->MoveTo(0, 5);
        box->Canvas->LineTo(box->Width, 5);
    };
    form.Show();
    EXPECT_EQ(paints, 0);   // posted, not run inside Show
    Application->ProcessMessages();
    // How many paints the first show brings is left open; later checks count from the settled
    // number instead.
    ASSERT_GE(paints, 1);
    EXPECT_EQ(box->SurfacePixel(50, 5), clLime);

    // Drawing outside OnPaint only shows: it runs no OnPaint.
    const int settled = paints;
    box->Canvas->Pixels[3][3] = clWhite;
    // Two turns, so that a paint request posted during the first one would be caught as well.
    Application->ProcessMessages();
    Application->ProcessMessages();
    EXPECT_EQ(paints, settled);

    // Two requests before the loop turns merge into a single OnPaint, and neither runs the handler
    // inside the call: the count goes up by exactly one, and only after ProcessMessages.
    box->Invalidate();
    box->Repaint();
    EXPECT_EQ(paints, settled);
    Application->ProcessMessages();
    EXPECT_EQ(paints, settled + 1);

    // A resize exposes: OnPaint draws the new width.
    box->Width = 160;
    Application->ProcessMessages();
    EXPECT_GE(paints, settled + 2);
    // The handler draws to box->Width as it is when it runs. Column 155 did not exist at width
    // 100, so lime there proves that OnPaint ran after the resize.
    EXPECT_EQ(box->SurfacePixel(155, 5), clLime);
    EXPECT_EQ(box->SurfacePixel(3, 3), clWhite);   // kept across the resize
}

// Keeps the events as text in the order they arrive, so one comparison checks their order, number
// and contents together.
struct MouseLog {
    std::vector<std::string> lines;
    void Add(const std::string& s) { lines.push_back(s); }
};

std::string ButtonLetter(TMouseButton b) { return b == mbLeft ? "L" : b == mbRight ? "R" : "M"; }

TEST(PaintBox, MouseEventsArriveInPaintBoxPixelsAndMoveTheCursor) {
    TBoxForm form(nullptr);
    TPaintBox* box = form.PaintBox1;
    MouseLog log;
    box->OnMouseDown = [&](TObject*, TMouseButton b, TShiftState s, int x, int y) {
        // The shift text carries the space before the coordinates in both cases: "down L ctrl 5,6"
        // with Ctrl, "down L 7,8" without.
        log.Add("down " + ButtonLetter(b) + (s.Contains(ssCtrl) ? " ctrl " : " ") + std::to_string(x) + "," +
                std::to_string(y));
    };
    box->OnMouseMove = [&](TObject*, TShiftState s, int x, int y) {
        log.Add(std::string("move") + (s.Contains(ssLeft) ? " held " : " ") + std::to_string(x) + "," +
                std::to_string(y));
        // The overview follow asks where the cursor is and compares.
        TPoint p;
        // A failed ASSERT returns from this handler, not from the test. The move is logged before
        // it, so the list compared at the end stays complete.
        ASSERT_TRUE(GetCursorPos(&p));
        // The cursor is read in screen pixels and mapped back. It must equal x,y even for the move
        // to -3,90, so a scripted move has to place the cursor too, not just call the handler.
        const TPoint c = box->ScreenToClient(p);
        EXPECT_EQ(c, TPoint(x, y));
    };
    box->OnMouseUp = [&](TObject*, TMouseButton b, TShiftState, int x, int y) {
        log.Add("up " + ButtonLetter(b) + " " + std::to_string(x) + "," + std::to_string(y));
    };
    box->OnDblClick = [&](TObject*) { log.Add("dblclick"); };
    form.Show();
    Application->ProcessMessages();

    Script::mouseDown(box, mbLeft, 5, 6, TShiftState{ssCtrl});
    Script::mouseMove(box, 40, 50, TShiftState{ssLeft});
    // -3 is left of the box and 90 is below its 80 rows. The move and the release still go to the
    // box, with coordinates that are not clipped to its bounds.
    Script::mouseMove(box, -3, 90, TShiftState{ssLeft});   // dragged outside the box
    Script::mouseUp(box, mbLeft, -3, 90);
    Script::mouseDown(box, mbRight, 1, 2);
    Script::mouseUp(box, mbRight, 1, 2);
    // One call gives five entries: down, up, dblclick, down, up. OnDblClick therefore comes before
    // the second press's OnMouseDown.
    Script::doubleClickAt(box, 7, 8);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"down L ctrl 5,6", "move held 40,50", "move held -3,90",
                                                   "up L -3,90", "down R 1,2", "up R 1,2", "down L 7,8", "up L 7,8",
                                                   "dblclick", "down L 7,8", "up L 7,8"}));
}

TEST(PaintBox, CursorPositionAndScreenMappingAgree) {
    TBoxForm form(nullptr);
    form.Show();
    Application->ProcessMessages();
    // Box pixel 10,20 plus the box's position 20,30 is form pixel 30,50; both controls must map
    // the same screen point back to their own value.
    const TPoint screen = form.PaintBox1->ClientToScreen(TPoint(10, 20));
    EXPECT_EQ(form.PaintBox1->ScreenToClient(screen), TPoint(10, 20));
    // The form's client pixels are the paint box's moved by its position.
    EXPECT_EQ(form.ScreenToClient(screen), TPoint(30, 50));
    // Uses the same screen pixels as ClientToScreen gives, so the point needs no conversion before
    // it is set or after it is read.
    ASSERT_TRUE(SetCursorPos(screen.x, screen.y));
    TPoint p;
    ASSERT_TRUE(GetCursorPos(&p));
    EXPECT_EQ(p, screen);
}

struct WheelCase {
    // Becomes the suffix of the generated test's name, so it must be unique and free of spaces.
    const char* name;
    // One scripted wheel event is sent for each entry, 120 being a full notch upwards.
    std::vector<int> deltas;
    // The answer OnMouseWheel gives; true ends the event there, so neither the up or down handler
    // nor the form is called.
    bool handleInOnMouseWheel;
    std::vector<std::string> expected;
};

class PaintBoxWheel : public ::testing::TestWithParam<WheelCase> {};

TEST_P(PaintBoxWheel, WheelEventsInPaintBoxPixels) {
    const WheelCase& c = GetParam();
    TBoxForm form(nullptr);
    TPaintBox* box = form.PaintBox1;
    MouseLog log;
    auto at = [](TPoint p) { return std::to_string(p.x) + "," + std::to_string(p.y); };
    box->OnMouseWheel = [&](TObject*, TShiftState, int delta, TPoint pos, bool& handled) {
        log.Add("wheel " + std::to_string(delta) + " " + at(pos));
        // With false the event goes on to the up or down handler, once per full notch: -360 gives
        // three "down" entries after one "wheel" entry.
        handled = c.handleInOnMouseWheel;
    };
    box->OnMouseWheelUp = [&](TObject*, TShiftState, TPoint pos, bool& handled) {
        log.Add("up " + at(pos));
        // Marks the notch as handled; the form's handler would otherwise log as well.
        handled = true;
    };
    box->OnMouseWheelDown = [&](TObject*, TShiftState, TPoint pos, bool& handled) {
        log.Add("down " + at(pos));
        handled = true;
    };
    // Logs "form up" whatever the direction. It shows up just for the first part of 60, where no
    // notch is complete, so no up handler runs and the event stays unhandled. The second part
    // makes 60 + 60 = 120 and runs the up handler.
    form.OnMouseWheel = [&](TObject*, TShiftState, int, TPoint, bool&) { log.Add("form up"); };
    for (int delta : c.deltas) Script::mouseWheel(box, delta, 12, 34);
    EXPECT_EQ(log.lines, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PaintBoxWheel,
    ::testing::Values(WheelCase{"OneNotchUp", {120}, false, {"wheel 120 12,34", "up 12,34"}},
                      WheelCase{"ThreeNotchesInOneEvent", {-360}, false,
                                {"wheel -360 12,34", "down 12,34", "down 12,34", "down 12,34"}},
                      WheelCase{"HandledByOnMouseWheel", {120}, true, {"wheel 120 12,34"}},
                      // A fine wheel's parts add up to a notch; the part alone is left to the form.
                      WheelCase{"PartsOfANotch", {60, 60}, false,
                                {"wheel 60 12,34", "form up", "wheel 60 12,34", "up 12,34"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PaintBox, UnhandledWheelGoesToTheFormInItsPixels) {
    TBoxForm form(nullptr);
    std::vector<std::string> log;
    // The box has no wheel handler here, so both events pass to the form, with the position moved
    // into form pixels: 12,34 becomes 32,64 and 0,0 becomes 20,30. The shift state is passed along
    // too.
    form.OnMouseWheelDown = [&](TObject* sender, TShiftState shift, TPoint pos, bool& handled) {
        EXPECT_EQ(sender, &form);
        log.push_back((shift.Contains(ssShift) ? "shift " : "") + std::to_string(pos.x) + "," + std::to_string(pos.y));
        handled = true;
    };
    Script::mouseWheel(form.PaintBox1, -120, 12, 34, TShiftState{ssShift});
    Script::mouseWheel(form.PaintBox1, -120, 0, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"shift 32,64", "20,30"}));
}

TEST(KeyQueue, KeysWaitingWhenADialogClosesAreDropped) {
    TBoxForm form(nullptr);
    form.Show();
    Application->ProcessMessages();
    int keys = 0;
    form.Edit1->OnKeyDown = [&](TObject*, WORD&, TShiftState) { ++keys; };
    // Posting queues the key until the loop turns, unlike pressKey below, which delivers it before
    // returning.
    Script::postKeyPress(form.Edit1, VK_F2);
    // Has to run before the loop turns; after that the key would already have been delivered.
    Platform::Forms::RemovePendingKeyMessages();
    Application->ProcessMessages();
    Application->ProcessMessages();
    EXPECT_EQ(keys, 0);
    // Later keys arrive again.
    Script::postKeyPress(form.Edit1, VK_F2);
    // Ends at 1, not 2: the dropped key does not come back along with the new one.
    Application->ProcessMessages();
    EXPECT_EQ(keys, 1);
    Script::pressKey(form.Edit1, VK_F2);
    EXPECT_EQ(keys, 2);
}

// A command that dropped the waiting input and returned before the event
// loop turned again leaves nothing behind once the application is reset:
// the next test's input arrives.
TEST(KeyQueue, AResetLetsInputArriveAtOnce) {
    // Both drops are requested with no event loop turn after them, so whatever they hold back is
    // still in force when Reset is called.
    Platform::Forms::RemovePendingKeyMessages();
    Platform::Forms::RemovePendingMouseMessages();
    Application->Reset();
    TBoxForm form(nullptr);
    form.Show();
    int keys = 0;
    int presses = 0;
    form.Edit1->OnKeyDown = [&](TObject*, WORD&, TShiftState) { ++keys; };
    form.PaintBox1->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++presses; };
    // No ProcessMessages stands between Reset and this key, so Reset itself has to end the
    // dropping. With dropping still on, both counts would stay 0.
    Script::pressKey(form.Edit1, VK_F2);
    Script::mouseDown(form.PaintBox1, mbLeft, 5, 6);
    EXPECT_EQ(keys, 1);
    EXPECT_EQ(presses, 1);
}

}  // namespace
