/*
 * Takes the compile options from the parameter form; a missing form or check box leaves the
 * default of CompileOptions.
 */
#include "station/common/CompileOptions.h"

#include "station/shell/ControlReading.h"
#include "station/shell/ParaForm.h"

CompileOptions ReadCompileOptions() {
    CompileOptions o;
    if (!ParaForm) return o;
    o.searchInterior = CheckedOr(ParaForm->SearchInteriorImage, o.searchInterior);
    o.autoSetNetNo = CheckedOr(ParaForm->AutoSetNetNo, o.autoSetNetNo);
    return o;
}
