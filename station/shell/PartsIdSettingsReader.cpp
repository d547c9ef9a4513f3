// The one reader of the parameter form's parts edit options.
#include "station/common/PartsIdSettings.h"

#include "station/shell/ControlReading.h"
#include "station/shell/ParaForm.h"

PartsIdSettings ReadPartsIdSettings() {
    PartsIdSettings s;
    if (!ParaForm) return s;
    s.capitalName = CheckedOr(ParaForm->AutoCapitalName, s.capitalName);
    s.insertNumber = CheckedOr(ParaForm->AutoInsertNumber, s.insertNumber);
    return s;
}
