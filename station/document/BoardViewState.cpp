/*
 * Runs Cancel Shift on a board window, then resets its ViewState to defaults.
 */
#include "station/document/BoardViewState.h"

#include "platform/forms/Menus.h"
#include "station/document/Form2.h"

void StartFreshBoardView(TForm2& form) {
    form.CancelShift1Click(form.CancelShift1);
    form.ViewState = BoardViewState{};
}
