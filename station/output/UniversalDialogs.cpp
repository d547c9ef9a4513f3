/*
 * Turns keys into button clicks, so a key press takes the same path as the mouse. A cancel reaches
 * the calling command only through the board's TesterCode.
 */
#include "station/output/UniversalDialogs.h"

#include "platform/forms/BasicControls.h"
#include "station/document/Form2.h"
#include "station/output/UniversalWriters.h"
#include "station/common/ActiveBoardWindow.h"

namespace UniversalDialogs {
namespace {

constexpr char kReturn = '\r';
constexpr char kEscape = 27;

}  // namespace

void AnswerDialogKey(char& key, TButton* ok, TButton* cancel) {
    TButton* button = key == kReturn ? ok : key == kEscape ? cancel : nullptr;
    if (!button) return;
    // Cleared before the click, so the key is used up whatever the handler does.
    key = 0;
    button->Click();
}

void CancelCommand(TForm& dialog) {
    if (TForm2* board = ActiveBoardWindow()) board->TesterCode = TesterNone;
    dialog.Close();
}

}  // namespace UniversalDialogs
