#pragma once
// The start-up header: the program's title and version on a borderless
// panel over the main window. It takes no activation and hides itself once
// its time is up, counted from when it is first on the screen.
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

    // Shows the header for `ms` milliseconds of the layer's clock from when
    // it is on the screen.
    void ShowFor(unsigned ms);
    void CloseTimerTimer(TObject* Sender);
    void FormPaint(TObject* Sender);

private:
    void BuildLayout();
    // Starts the header's time once it is on the screen; false until then.
    bool StartTimeOnScreen();
    void StartTime();

    // The time still to start, while the header waits to be on the screen.
    unsigned waitingMs_ = 0;
    unsigned looks_ = 0;

    TAboutQrnXHeader** holder_ = nullptr;
};
