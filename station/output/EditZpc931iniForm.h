#pragma once
// The ZPC931 tester's parts-range file editor. Its caller sets the caption,
// shows it modally and frees it. Its grid and buttons are not laid out yet:
// the dialog opens empty and is left by its close box.
#include "platform/forms/Form.h"

class TEditZpc931iniForm : public TForm {
public:
    explicit TEditZpc931iniForm(TComponent* owner);

private:
    void BuildLayout();
};
// The editor while it is shown; null otherwise.
extern TEditZpc931iniForm* EditZpc931iniForm;
