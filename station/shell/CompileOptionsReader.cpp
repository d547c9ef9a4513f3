#include "station/common/CompileOptions.h"

#include "platform/forms/Checks.h"
#include "station/shell/ParaForm.h"

CompileOptions ReadCompileOptions() {
    CompileOptions o;
    if (!ParaForm) return o;
    if (ParaForm->SearchInteriorImage) o.searchInterior = ParaForm->SearchInteriorImage->Checked;
    if (ParaForm->AutoSetNetNo) o.autoSetNetNo = ParaForm->AutoSetNetNo->Checked;
    return o;
}
