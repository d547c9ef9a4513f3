#pragma once
// The converter library's import window: a log of coloured lines under two
// header rows and a title, with a status line at the bottom. It runs the
// import job on its first paint and is the converters' console.
#include "platform/forms/Form.h"
#include "platform/system/AnsiString.h"

class THeaderControl;
class TOpenDialog;
class TPanel;
class TRichEdit;

class TMainForm : public TForm {
public:
    explicit TMainForm(TComponent* owner);

    TOpenDialog* OpenDialog1 {};
    THeaderControl* HeadCont1 {};
    THeaderControl* HeadCont2 {};
    TRichEdit* Rich1 {};
    TPanel* PaneBott {};
    TPanel* PaneTop {};

    // Job folder of the Fabmaster parts conversion; empty at creation.
    AnsiString JobFolder;

    void FormCreate(TObject* sender);
    void FormShow(TObject* sender);
    void FormPaint(TObject* sender);

    // Deletes a job folder with everything in it; refuses a drive root.
    bool ClearJobFolder(const AnsiString& folder);
    bool DeleteFolderTree(const AnsiString& folder);
    int ConvertFabmasterParts();

private:
    void BuildLayout();
};

// The window of the current call of the export; the library exports the
// variable's address as "_MainForm".
extern TMainForm* MainForm asm("_MainForm");
