#pragma once
// The controls that the compile dialog and the check compile dialog share in
// their design: the OK button that closes the dialog, and the progress bar
// along its bottom that a run moves in 30 steps of one.
class TButton;
class TForm;
class TProgressBar;

TButton* NewOkButton(TForm* dialog, int left, int top);
TProgressBar* NewCompileProgressBar(TForm* dialog);
