#pragma once
// The board window that the main window's commands and dialogs work on.
class TForm2;

// The main window's active child when it is a board window; null when there
// is no main window, no active child, or the child is another kind of window.
TForm2* ActiveBoardWindow();
