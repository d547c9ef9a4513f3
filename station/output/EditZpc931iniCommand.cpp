// Test Data > Edit ZPC931.INI: the editor under the item's caption.
#include "station/document/Form2.h"

#include "platform/forms/Menus.h"
#include "station/output/EditZpc931iniForm.h"

#include <memory>

void TForm2::EditZpc931iniClick(TObject*) {
    const std::unique_ptr<TEditZpc931iniForm> editor(new TEditZpc931iniForm(this));
    EditZpc931iniForm = editor.get();
    EditZpc931iniForm->Caption = EditZpc931ini->Caption.get();
    EditZpc931iniForm->ShowModal();
    EditZpc931iniForm = nullptr;
}
