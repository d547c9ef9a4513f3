// The one writer of the parameter form's page visibility.
#include "station/common/ParameterPages.h"

#include "platform/forms/PageControl.h"
#include "station/shell/ParaForm.h"

void HideComparePage() {
    if (ParaForm && ParaForm->TabSheet5) ParaForm->TabSheet5->TabVisible = false;
}
