#pragma once
// How the fuzz targets answer the program's modal calls. A fuzz run shows
// thousands of boxes, so nothing is queued and nothing fails for a call the
// target did not plan: every message box takes its preselected answer, as
// Enter gives it (OK on an error box, as the tests answer those; the safe
// No where a question preselects it), input boxes, folder and other dialogs
// are cancelled, and modal forms are left by Escape. A target plans the
// rest: the files its next open dialog returns and the buttons a named modal
// form is answered with.
#include "platform/system/text/AnsiString.h"

#include <functional>
#include <vector>

class TForm;

namespace FuzzAnswers {

// Installs the answers as the program's modal driver (once).
void Install();

// The next open dialog returns these files (the first as its file name)
// under this 1-based filter index; a later one is cancelled.
void ChooseFiles(std::vector<AnsiString> files, int filterIndex);

// Every modal form of this name is answered by `answer`, which works its
// controls as a user would (and must close it); other forms take Escape.
void AnswerForm(const AnsiString& formName, std::function<void(TForm&)> answer);

// Drops a choice of files the run did not use.
void ForgetChoice();

}  // namespace FuzzAnswers
