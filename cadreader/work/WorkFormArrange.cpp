// The work window's layout: the grid left of the vertical splitter, the panes
// and the control panel right of it, laid out again when the window changes
// size and when a splitter is let go; and the first paint, which closes the
// window when the file dialog shown at start was cancelled.
#include "cadreader/work/WorkForm.h"

#include "cadreader/work/WorkState.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/RichEdit.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/StringGrid.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

using QzRdCad::BomAtFirstPaint;
using QzRdCad::CloseAtFirstPaint;
using QzRdCad::DataModified;
using QzRdCad::FirstPaint;
using QzRdCad::LayoutEnabled;
using QzRdCad::SplitterDragging;
using QzRdCad::SplitterGrabPos;

namespace {

constexpr int kMinWidth = 320;
constexpr int kMinHeight = 240;
// The vertical splitter stays this far from the window's edges.
constexpr int kMinGridWidth = 24;
constexpr int kRightReserve = 92;
// The horizontal splitter stays this far from the top and from the control panel.
constexpr int kMinPaneHeight = 18;
constexpr int kLowerPaneReserve = 24;
constexpr int kMinCtrlWidth = 78;
constexpr int kMinPathCaptionWidth = 120;

int Between(int value, int low, int high) { return std::min(std::max(value, low), high); }

}  // namespace

void TfrmWork::DisableWorkControls() {
    for (TControl* control : std::initializer_list<TControl*>{this, StrGrid, RichEdit1, RichEdit2, PanelMove,
                                                               PanelHMove, PanelCtrl})
        control->Enabled = false;
}

void TfrmWork::EnableWorkControls() {
    for (TControl* control : std::initializer_list<TControl*>{this, StrGrid, RichEdit1, RichEdit2, PanelMove,
                                                               PanelHMove, PanelCtrl})
        control->Enabled = true;
}

void TfrmWork::ArrangeControls() {
    if (!LayoutEnabled) return;
    LayoutEnabled = false;
    DisableWorkControls();
    const int width = Width;
    PanelMove->Left = std::min(std::max(PanelMove->Left.get(), kMinGridWidth), width - kRightReserve);
    StrGrid->Width = PanelMove->Left;
    StrGrid->Height = ClientHeight - StrGrid->Top - StatusBar1->Height - 2;
    PanelMove->Height = StrGrid->Height;

    RichEdit1->Left = StrGrid->Width + PanelMove->Width - 1;
    RichEdit1->Width = width - RichEdit1->Left - 9;
    RichEdit1->Height = StrGrid->Height - PanelCtrl->Height;
    PanelCtrl->Top = RichEdit1->Height;
    PanelCtrl->Left = RichEdit1->Left + 1;
    PanelCtrl->Width = RichEdit1->Width - 1;
    if (PanelCtrl->Width < kMinCtrlWidth) {
        PanelCtrl->Width = kMinCtrlWidth;
        RichEdit1->Width = kMinCtrlWidth + 1;
    }
    if (RichEdit2->Visible) {
        PanelHMove->Top = Between(PanelHMove->Top, kMinPaneHeight,
                                  StrGrid->Height - PanelCtrl->Height - kLowerPaneReserve);
        PanelHMove->Left = RichEdit1->Left;
        PanelHMove->Width = RichEdit1->Width;
        RichEdit1->Height = PanelHMove->Top;
        RichEdit2->SetBounds(RichEdit1->Left, PanelHMove->Top + PanelHMove->Height - 1, RichEdit1->Width,
                             StrGrid->Height - PanelCtrl->Height - RichEdit1->Height - PanelHMove->Height);
    }
    const int captionWidth = std::max(PanelCtrl->Width - 80, kMinPathCaptionWidth);
    labPathCap->Width = captionWidth;
    labFileCap->Width = captionWidth;
    PanelLab->Left = 0;
    PanelLab->Width = PanelCtrl->Width;
    PanelBtn->Left = PanelBtn->Width < PanelCtrl->Width ? (PanelCtrl->Width - PanelBtn->Width) / 2
                                                         : PanelCtrl->Width - PanelBtn->Width - 1;
    PanelTP->Top = PanelCtrl->Top + 2;
    PanelTP->Left = PanelTP->Width < PanelCtrl->Width ? PanelCtrl->Left + (PanelCtrl->Width - PanelTP->Width) / 2
                                                       : PanelCtrl->Left + PanelCtrl->Width - PanelTP->Width;
    StrGrid->Enabled = true;
    RichEdit1->Enabled = true;
    Enabled = true;
    PanelHMove->Top = RichEdit1->Height;
    PanelMove->Left = StrGrid->Width;
    EnableWorkControls();
    LayoutEnabled = true;
}

void TfrmWork::FormResize(TObject*) {
    if (Width < kMinWidth) Width = kMinWidth;
    if (Height < kMinHeight) Height = kMinHeight;
    // The grid keeps its share of the width. The share is the splitter's,
    // which runs ahead of the grid while it is dragged, and is rounded: a
    // share taken back may fall a hair short of the whole pixel it was.
    const double shared = StrGrid->Width + RichEdit1->Width + PanelMove->Width;
    if (shared > 0) PanelMove->Left = static_cast<int>(std::lround((Width - 8) * (PanelMove->Left / shared)));
    ArrangeControls();
}

void TfrmWork::SplitterDown(int grabPos) {
    SplitterDragging = true;
    SplitterGrabPos = grabPos;
}

void TfrmWork::SplitterUp() {
    SplitterDragging = false;
    ArrangeControls();
}

void TfrmWork::PanelMoveMouseDown(TObject*, TMouseButton, TShiftState, int x, int) { SplitterDown(x); }

void TfrmWork::PanelMoveMouseMove(TObject*, TShiftState, int x, int) {
    if (SplitterDragging) PanelMove->Left = PanelMove->Left + x - SplitterGrabPos;
}

void TfrmWork::PanelMoveMouseUp(TObject*, TMouseButton, TShiftState, int, int) { SplitterUp(); }

void TfrmWork::PanelHMoveMouseDown(TObject*, TMouseButton, TShiftState, int, int y) { SplitterDown(y); }

void TfrmWork::PanelHMoveMouseMove(TObject*, TShiftState, int, int y) {
    if (SplitterDragging) PanelHMove->Top = PanelHMove->Top + y - SplitterGrabPos;
}

void TfrmWork::PanelHMoveMouseUp(TObject*, TMouseButton, TShiftState, int, int) { SplitterUp(); }

void TfrmWork::FormPaint(TObject*) {
    if (FirstPaint && CloseAtFirstPaint) {
        DataModified = false;
        Close();
    } else if (FirstPaint && BomAtFirstPaint && labExtCap->Caption == "QRN Data") {
        FirstPaint = false;
        pop1RdBomClick(this);
    }
    FirstPaint = false;
    CloseAtFirstPaint = false;
}
