#pragma once
// The converter library's import window: a log of coloured lines under two
// header rows and a title, with a status line at the bottom. It runs the
// import job on its first paint and is the converters' console.
#include "platform/forms/Form.h"
#include "platform/system/AnsiString.h"
#include "platform/system/Files.h"
#include "station/document/BoardRecords.h"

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

    // Writers of the Fabmaster conversion's results. A layer writer names a
    // layer file it cannot write whole in a box and returns false.
    bool WriteFrameLayers(const BoardRecords::POINT_FILE_HEADER* header, const BoardRecords::POINT_DATA* records,
                          int kind, const AnsiString& jobFolder);
    int DrawLabel(Platform::File& file, const BoardRecords::IMAGE_OBJ_DATA& lineTemplate, const AnsiString& text,
                  float halfHeight, float halfWidth, float centreY, float centreX);
    void RotateVertex(float& x, float& y, float centreY, float centreX, int cosine, int sine);
    bool WritePartsPointLayers(int count, const BoardRecords::POINT_DATA* records, const AnsiString& jobFolder);
    bool WriteBoardEdge(const AnsiString& outlineFile, const AnsiString& jobFolder);
    // "ApsW.QRN" (aps) or "PartsW.QRN": the records written, 0 after the
    // "File Open Error." box when the file could not be written whole.
    int WritePointFile(int count, const BoardRecords::POINT_DATA* records, bool aps, const AnsiString& jobFolder);

private:
    void BuildLayout();
};

// The window of the current call of the export; the library exports the
// variable's address as "_MainForm".
extern TMainForm* MainForm asm("_MainForm");
