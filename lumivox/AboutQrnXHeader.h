#pragma once
// The start-up header: the program's title and version on a borderless
// panel over the main window. It takes no activation and hides itself once
// its time is up.
#include "platform/forms/Form.h"

class TLabel;
class TPanel;
class TTimer;

class TAboutQrnXHeader : public TForm {
public:
    // `holder` is emptied when the form goes, however it goes.
    TAboutQrnXHeader(TComponent* owner, TAboutQrnXHeader** holder);
    ~TAboutQrnXHeader() override;

    TPanel* Panel1 {};
    TLabel* TitleLabel {};
    TLabel* VersionLabel {};
    TTimer* CloseTimer {};

    // Shows the header for `ms` milliseconds of the layer's clock.
    void ShowFor(unsigned ms);
    void CloseTimerTimer(TObject* Sender);

private:
    void BuildLayout();

    TAboutQrnXHeader** holder_ = nullptr;
};
