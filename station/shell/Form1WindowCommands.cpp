// The frame's commands over its child windows.
#include "station/shell/Form1.h"

#include "station/document/Form2.h"
#include "station/common/ActiveBoardWindow.h"

void TForm1::MinimizeAll1Click(TObject*) {
    for (int i = MDIChildCount - 1; i >= 0; --i) MDIChildren[i]->WindowState = wsMinimized;
}

void TForm1::ArrangeIcons1Click(TObject*) { ArrangeIcons(); }

void TForm1::CloseAllChildren() {
    if (!ActiveBoardWindow()) return;
    // Goes from the last index down, so a child that leaves the list does not shift those still to
    // be closed.
    for (int i = MDIChildCount - 1; i >= 0; --i) MDIChildren[i]->Close();
}

void TForm1::SaveAllChildren() {
    TForm2* board = ActiveBoardWindow();
    if (!board) return;
    const TWindowState state = board->WindowState;
    // The count is taken once: with three children, three steps of Next go round them, saving each
    // board window that becomes active.
    const int children = MDIChildCount;
    for (int i = 0; i < children; ++i) {
        Next();
        if (TForm2* next = ActiveBoardWindow()) {
            board = next;
            board->SaveFile1Click(this);
        }
    }
    // Puts the starting board's window state on the last board reached.
    board->WindowState = state;
}
