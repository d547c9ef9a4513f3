#pragma once
// "Select Load Side": whether the JMT import takes the bottom, the top or
// both sides. Created at start and kept, so the last choice stays checked.
#include "platform/forms/Form.h"

class TButton;
class TLabel;
class TPanel;
class TRadioButton;

class TSelLoadSideForm : public TForm {
public:
    explicit TSelLoadSideForm(TComponent* owner);
    ~TSelLoadSideForm() override;

    TPanel* TopBotPanel {};
    TLabel* Label1 {};
    TRadioButton* BotRBtn {};
    TRadioButton* TopRBtn {};
    TRadioButton* BothRBtn {};
    TButton* OkBtn {};
    TButton* CancelBtn {};

private:
    void BuildLayout();
};

extern TSelLoadSideForm* SelLoadSideForm;
