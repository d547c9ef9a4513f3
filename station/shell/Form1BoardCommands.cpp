// Commands of the tool bar and its menus that work on the board: each goes
// to the active board window and does nothing, silently, without one.
#include "station/shell/Form1.h"

#include "platform/forms/Menus.h"
#include "platform/forms/Timer.h"
#include "station/common/PointSets.h"
#include "station/document/BoardTransforms.h"
#include "station/document/Form2.h"
#include "station/common/ActiveBoardWindow.h"
#include "station/view/ZoomSteps.h"

namespace {

int TagOf(TObject* sender) {
    const auto* component = dynamic_cast<TComponent*>(sender);
    return component ? component->Tag : 0;
}

// The point sets of the input button and its menu.

}  // namespace

void TForm1::ZoomOutClick(TObject* Sender) {
    if (TForm2* board = ActiveBoardWindow()) ZoomStep(board, TagOf(Sender), 0, 0);
}

void TForm1::GoHome1Click(TObject* Sender) {
    if (TForm2* board = ActiveBoardWindow()) board->GoHome1Click(Sender);
}

void TForm1::Layer1Click(TObject* Sender) {
    if (TForm2* board = ActiveBoardWindow()) board->DisplayLayer1Click(Sender);
}

void TForm1::KeyIn1Click(TObject*) {
    if (TForm2* board = ActiveBoardWindow()) board->ShowKeyInDialog("");
}

void TForm1::Reverse1MouseUp(TObject*, TMouseButton Button, TShiftState, int, int) {
    TForm2* board = ActiveBoardWindow();
    if (!board) return;
    // The left button turns the board over in X, the right one in Y.
    if (Button == mbLeft) board->RSideY1Click(board->RSideX1);
    else if (Button == mbRight) board->RSideY1Click(board->RSideY1);
}

void TForm1::RotateAPS1Click(TObject* Sender) {
    const int tag = TagOf(Sender);
    if (TForm2* board = ActiveBoardWindow()) board->TransformPoints(tag % 10, PointSetOfCode(tag / 10));
}

void TForm1::RotateFixture1Click(TObject* Sender) {
    const int tag = TagOf(Sender);
    if (TForm2* board = ActiveBoardWindow()) TransformFixture(board, tag % 10, PointSetOfCode(tag / 10));
}

void TForm1::Input1MouseUp(TObject*, TMouseButton Button, TShiftState, int, int) {
    TForm2* board = ActiveBoardWindow();
    if (!board) return;
    if (Button == mbRight) board->InputData(PointSets::Parts);
    else if (Button == mbLeft) board->InputData(PointSets::Aps);
}

void TForm1::LoadAps1Click(TObject* Sender) {
    if (TForm2* board = ActiveBoardWindow()) board->InputData(PointSetOfCode(TagOf(Sender)));
}

void TForm1::LoadPartsFrame1Click(TObject*) {
    if (TForm2* board = ActiveBoardWindow()) board->LoadPartsFrame();
}

void TForm1::Output1Click(TObject* Sender) {
    if (TForm2* board = ActiveBoardWindow()) board->OutputFile1Click(Sender);
}

void TForm1::DrawImageTimerTimer(TObject*) {
    TForm2* board = ActiveBoardWindow();
    // A slice needs the board and both pictures of the drag; without them
    // the drawing is over.
    if (!board || !board->PanScreenImage || !board->PanWorkImage) {
        DrawImageTimer->Enabled = false;
        return;
    }
    board->DrawImageStep();
}
