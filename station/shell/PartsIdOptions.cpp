/*
 * Collects the parts identification options from two forms into one value, where a form that does
 * not exist leaves its options at their defaults.
 */
#include "station/common/PartsIdOptions.h"

#include "station/shell/ControlReading.h"
#include "station/shell/Form1.h"
#include "station/shell/ParaForm.h"

PartsIdOptions ReadPartsIdOptions() {
    PartsIdOptions o;
    if (Form1) {
        o.permute = CheckedOr(Form1->Permute1, o.permute);
        o.transistor = CheckedOr(Form1->Transistor1, o.transistor);
    }
    if (ParaForm) {
        o.capitalName = CheckedOr(ParaForm->AutoCapitalName, o.capitalName);
        o.insertNumber = CheckedOr(ParaForm->AutoInsertNumber, o.insertNumber);
    }
    return o;
}
