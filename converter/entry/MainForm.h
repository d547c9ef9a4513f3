#pragma once
// The converter library's import window: a log of coloured lines under two
// header rows and a title, with a status line at the bottom. It runs the
// import job on its first paint and is the converters' console.
#include "platform/forms/Form.h"
#include "platform/system/text/AnsiString.h"
#include "platform/system/files/Files.h"
#include "records/BoardRecords.h"

#include <string_view>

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
    // Fabmaster parts data: the set in the folder of OpenDialog1's file,
    // the results in JobFolder. 1 when the point files received records.
    int ConvertFabmasterParts();
    // Fills records[index] with a box's centre and half sizes; the names are
    // cut to 31 characters.
    void MakePointRecord(int index, BoardRecords::POINT_DATA* records, std::string_view firstName,
                         std::string_view secondName, float x1, float y1, float x2, float y2, int side, int net,
                         int shape, int channel);

    // The only kind of frame layers: part frames (WriteFrameLayers writes no other).
    static constexpr int kPartFrameLayers = 1;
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
    // "File Open Error." box when the file could not be written whole (then
    // `whole`, when given, is false).
    int WritePointFile(int count, const BoardRecords::POINT_DATA* records, bool aps, const AnsiString& jobFolder,
                       bool* whole = nullptr);
    // "PartsFrameW.QRN": the header and the records not deleted. False after
    // a box when the file could not be written whole; an old file then stays.
    bool WriteFramePointFile(BoardRecords::POINT_FILE_HEADER& header, int count, const AnsiString& path,
                             const BoardRecords::POINT_DATA* records);

private:
    void BuildLayout();
};

// The window of the current call of the export; the library exports the
// variable's address as "_MainForm".
extern TMainForm* MainForm asm("_MainForm");
