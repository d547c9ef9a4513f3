// The one reader of the parameter form's Load APS File group.
#include "station/common/ImportOptions.h"

#include "platform/forms/Checks.h"
#include "station/shell/ParaForm.h"

bool ShiftApsOntoBoard() {
    if (!ParaForm || !ParaForm->ShiftApsCodeCkBox) return true;
    return ParaForm->ShiftApsCodeCkBox->Checked;
}
