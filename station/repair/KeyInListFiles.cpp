// The Key In window's list files: Load (a key-in list file or a tester
// report, by the open dialog's file type), Save (the list as a key-in list
// file: 8-bit lines, each ended by CR LF) and Clear Buffer.
#include "station/repair/KeyInForm.h"

#include "platform/dialogs/FileDialogs.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/RichEdit.h"
#include "platform/system/types/SysErrors.h"
#include "platform/system/files/SysFiles.h"
#include "station/common/FileErrorBox.h"
#include "station/common/MainWindow.h"
#include "station/common/MessageRows.h"

void TKeyInForm::SpeedButton11Click(TObject*) {
    OpenDialog1->InitialDir = BoardFolder;
    OpenDialog1->FileName = "";
    if (OpenDialog1->Execute()) LoadErrorFile(OpenDialog1->FilterIndex, OpenDialog1->FileName);
}

void TKeyInForm::SpeedButton12Click(TObject*) {
    SaveDialog1->InitialDir = BoardFolder;
    SaveDialog1->FileName = "";
    if (!SaveDialog1->Execute()) return;
    try {
        RichEdit1->Lines->SaveToFile(SaveDialog1->FileName);
    } catch (const EFCreateError&) {
        ShowFileErrorBox(GetHandle(), SaveDialog1->FileName);
    }
}

void TKeyInForm::SpeedButton13Click(TObject*) {
    RichEdit1->Clear();
    Edit1->Text = "";
}

void TKeyInForm::LoadErrorFile(int fileType, const AnsiString& fileName) {
    if (!FileExists(fileName)) {
        RichEdit1->Clear();
        return;
    }
    Edit1->Text = "";
    switch (fileType) {
    case KeyInFileTypes::LmReport: ImportLmErrors(fileName); break;
    case KeyInFileTypes::SinkReport: ImportSinkErrors(fileName); break;
    case KeyInFileTypes::AtgReport: ImportAtgErrors(fileName); break;
    case KeyInFileTypes::CircuitLineReport: ImportCircuitLineErrors(fileName); break;
    case KeyInFileTypes::OsReport: ImportOsErrors(fileName); break;
    default:
        try {
            RichEdit1->Lines->LoadFromFile(fileName);
        } catch (const ELineTooLong&) {
            // No key-in list holds such a line: the list stays as it was.
            ShowFileErrorBox(GetHandle(), MessageRow::FormatError, fileName);
            return;
        } catch (const EFOpenError&) {
            ShowFileErrorBox(GetHandle(), fileName);
            return;
        }
        SearchPos = RichEdit1->SelStart;
        break;
    }
    // Past the last line the next step down starts again at the first.
    const bool listFile = fileType < KeyInFileTypes::LmReport || fileType > KeyInFileTypes::OsReport;
    const MainWindowSeam* mainWindow = TheMainWindow();
    if (fileType == KeyInFileTypes::SinkReport || (listFile && mainWindow && mainWindow->IsBaseEdition())) {
        RichEdit1->SelStart = RichEdit1->GetTextLen();
        SearchPos = RichEdit1->SelStart;
    }
}
