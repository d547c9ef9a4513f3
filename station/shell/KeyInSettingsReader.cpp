// The one reader of the key-in settings in the Key In window and the
// parameter form.
#include "station/common/KeyInSettings.h"

#include "platform/forms/BasicControls.h"
#include "platform/forms/Choices.h"
#include "platform/forms/GroupBoxes.h"
#include "station/repair/KeyInForm.h"
#include "station/shell/ControlReading.h"
#include "station/shell/ParaForm.h"

// Starts from the defaults of KeyInSettings and replaces what the two windows can answer. Each
// window or control may be absent; CheckedOr is given the present value to fall back on, so
// callers get usable settings before either form exists.
KeyInSettings ReadKeyInSettings() {
    KeyInSettings s;
    if (const TKeyInForm* form = KeyInForm) {
        if (form->Label2) s.unitText = form->Label2->Caption;
        s.thousandths = CheckedOr(form->Div1000, s.thousandths);
        s.multiply = CheckedOr(form->MultiplicatorCkBox, s.multiply);
        s.divide = CheckedOr(form->DivisorCkBox, s.divide);
        if (form->NumericalComboBox) s.factorText = form->NumericalComboBox->Text;
        s.zoomNets = CheckedOr(form->CheckBox4, s.zoomNets);
        s.zoomPart = CheckedOr(form->PartsIdCkBox, s.zoomPart);
    }
    if (ParaForm) {
        s.autoCreateNote = CheckedOr(ParaForm->AutoCreateNoteCheckBox, s.autoCreateNote);
        if (ParaForm->AutoReverse1) {
            // Index 1 is horizontal and 2 vertical. Any other index, such as -1 for no choice,
            // means no reversing.
            const int choice = ParaForm->AutoReverse1->ItemIndex;
            s.autoReverse = choice == 1 ? AutoReverse::Horizontal
                            : choice == 2 ? AutoReverse::Vertical
                                          : AutoReverse::None;
        }
    }
    return s;
}
