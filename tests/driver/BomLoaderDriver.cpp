// bom_loader_driver WORKBOOK
//
// The CAD reader library's spreadsheet BOM loader shown for a workbook as
// the BOM window shows it. Once the loader is shown, and after each change of
// one of its six settings, a line tells the settings and the BOM text:
//   shown: PartsCol C; PartSpaceMark ,; ...; text R1         10K|R2 ...
// The loader runs until the user leaves it; "loader closed with Tag N"
// follows. WORKBOOK is a native path or a Windows path.
#include "cadreader/bom/LoadExcelBomForm.h"
#include "cadreader/entry/CallState.h"
#include "cadreader/entry/LibraryTables.h"
#include "platform/app/AppHost.h"
#include "platform/forms/Application.h"
#include "platform/forms/Choices.h"
#include "platform/forms/RichEdit.h"
#include "platform/system/files/Paths.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

void PrintState(TLoadExcelBomForm& loader, const std::string& event) {
    std::string line = event + ":";
    for (TComboBox* box : {loader.PartsCol, loader.PartSpaceMark, loader.ContentCol, loader.ContentSpaceMark,
                           loader.StartRow, loader.ContentPosition})
        line += " " + box->Name.str() + " " + box->Text.get().str() + ";";
    line += " text ";
    for (int i = 0; i < loader.BomDataRichEdit1->Lines->Count; ++i)
        line += (i ? "|" : "") + loader.BomDataRichEdit1->Lines->Get(i).str();
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

AnsiString WorkbookPath(const std::string& given) {
    const bool windowsPath = given.size() > 1 && given[1] == ':';
    return windowsPath ? AnsiString(given)
                       : Platform::WindowsPath(std::filesystem::absolute(given).lexically_normal().string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WORKBOOK\n", argv[0]);
        return 2;
    }
    static int appArgc = 1;
    Platform::CreateApplicationObject(appArgc, argv);
    QzRdCad::ResetCallState();
    if (!QzRdCad::BindMessageTables()) return 1;
    QzRdCad::ChooseMessageTable(QzRdCad::ReadLangMode(false));

    LoadExcelBomForm = new TLoadExcelBomForm(Application);
    TLoadExcelBomForm& loader = *LoadExcelBomForm;
    loader.Tag = 0;
    loader.Hint = WorkbookPath(argv[1]);
    loader.OnShow = [&loader, show = loader.OnShow](TObject* sender) {
        show(sender);
        PrintState(loader, "shown");
    };
    for (TComboBox* box : {loader.PartsCol, loader.PartSpaceMark, loader.ContentCol, loader.ContentSpaceMark,
                           loader.StartRow, loader.ContentPosition})
        box->OnChange = [&loader, box, change = box->OnChange](TObject* sender) {
            change(sender);
            PrintState(loader, "after " + box->Name.str());
        };
    loader.ShowModal();
    std::printf("loader closed with Tag %d\n", loader.Tag);
    std::fflush(stdout);
    delete LoadExcelBomForm;
    LoadExcelBomForm = nullptr;
    Platform::DestroyApplicationObject();
    return 0;
}
