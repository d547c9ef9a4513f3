/*
 * Takes a snapshot of the key-in options from the Key In and parameter forms, and turns the typed
 * scale factor into a power of ten. A form or control that does not exist leaves the matching
 * default of KeyInSettings in place, so the result is usable before either form is created.
 */
#include "station/repair/KeyInSettings.h"

#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Choices.h"
#include "platform/forms/GroupBoxes.h"
#include "station/repair/KeyInForm.h"
#include "station/shell/ParaForm.h"
#include "station/common/ValueText.h"

#include <cmath>

namespace {

bool Checked(const TCheckBox* box, bool design) { return box ? static_cast<bool>(box->Checked) : design; }

}  // namespace

KeyInSettings ReadKeyInSettings() {
    KeyInSettings s;
    if (const TKeyInForm* form = KeyInForm) {
        if (form->Label2) s.unitText = form->Label2->Caption;
        s.thousandths = Checked(form->Div1000, s.thousandths);
        s.multiply = Checked(form->MultiplicatorCkBox, s.multiply);
        s.divide = Checked(form->DivisorCkBox, s.divide);
        if (form->NumericalComboBox) s.factorText = form->NumericalComboBox->Text;
        s.zoomNets = Checked(form->CheckBox4, s.zoomNets);
        s.zoomPart = Checked(form->PartsIdCkBox, s.zoomPart);
    }
    if (ParaForm) {
        s.autoCreateNote = Checked(ParaForm->AutoCreateNoteCheckBox, s.autoCreateNote);
        if (ParaForm->AutoReverse1) {
            const int choice = ParaForm->AutoReverse1->ItemIndex;
            // Any other index, including -1 for no selection, means no turning.
            s.autoReverse = choice == 1 ? AutoReverse::Horizontal
                            : choice == 2 ? AutoReverse::Vertical
                                          : AutoReverse::None;
        }
    }
    return s;
}

int KeyInScaleExponent(const KeyInSettings& settings) {
    if (!settings.multiply && !settings.divide) return 0;
    const double factor = TextToReal(settings.factorText);
    // Written as a negated test so that a NaN is turned away along with zero and negative factors,
    // before log10 sees it.
    if (!(factor > 0)) return 0;
    // Truncation goes toward zero: 1000 gives 3, 500 gives 2 and 0.05 gives -1. With both boxes
    // ticked, divide wins.
    const int exponent = static_cast<int>(std::trunc(std::log10(factor)));
    return settings.divide ? -exponent : exponent;
}
