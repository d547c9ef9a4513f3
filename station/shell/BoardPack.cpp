// Pack: the board's working files, with the layers the user picks, copied
// as a tree NAME into a private folder, made into a cabinet there by the
// cabinet archiver, and the cabinet put over the chosen name only when the
// archiver says it succeeded. The private folder always goes.
#include "station/shell/Form1.h"

#include "platform/dialogs/FileDialogs.h"
#include "platform/forms/HourGlass.h"
#include "platform/forms/Bars.h"
#include "platform/system/files/AtomicFile.h"
#include "platform/system/files/Paths.h"
#include "platform/system/folders/PrivateTempFile.h"
#include "platform/system/text/StringList.h"
#include "platform/system/types/SysErrors.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/files/TextFiles.h"
#include "records/BoardRecords.h"
#include "station/common/CopyStringList.h"
#include "station/document/Form2.h"
#include "station/common/ActiveBoardWindow.h"
#include "station/shell/BoardArchivers.h"
#include "station/shell/PackedBoardFiles.h"
#include "station/common/FileErrorBox.h"

#include <string>
#include <vector>

namespace {

constexpr char kTempPrefix[] = "wq-pack-";
constexpr const char* kCopiedFiles[] = {BoardRecords::ApsFileName, BoardRecords::PartsFileName, kPanelDataFileName};
// The packed board names no object file of this station.
constexpr char kObjectSettingsStub[] = "Obj_File_path: ***.OBJ\r\n";

// The last path element without the text from its last dot on.
AnsiString ArchiveNameOf(const AnsiString& folder) {
    const AnsiString element = ExtractFileName(ExcludeTrailingBackslash(folder));
    const std::size_t dot = element.str().rfind('.');
    return dot == std::string::npos ? element : AnsiString(element.str().substr(0, dot));
}

// The tree NAME in the folder `tree`: the layer list, the point and panel
// files, the object settings' stub and the chosen layers' files. A board
// file that is missing is left out; one that is there but cannot be copied
// fails the pack, since the cabinet would lack it. The path that failed,
// empty when the tree is whole.
AnsiString CopyBoardTree(const AnsiString& board, const AnsiString& tree, const TStringList& layers) {
    if (!CreateDir(tree)) return tree;
    TStringList packed;
    for (int i = 0; i < layers.Count; ++i)
        if (Platform::IsPlainComponent(layers[i])) packed.Add(layers[i]);
    const AnsiString layerList = "\\" + AnsiString(BoardRecords::LayerListFileName);
    try {
        packed.SaveToFile(tree + layerList);
    } catch (const EFCreateError&) {
        return tree + layerList;
    }
    for (const char* name : kCopiedFiles) {
        const AnsiString file = "\\" + AnsiString(name);
        if (FileExists(board + file) && !CopyFile(board + file, tree + file, false)) return board + file;
    }
    const AnsiString objectSettings = "\\" + AnsiString(kLayerInputListFile);
    if (FileExists(board + objectSettings) &&
        !Platform::WriteFileAtomically(tree + objectSettings, kObjectSettingsStub))
        return tree + objectSettings;
    for (int i = 0; i < packed.Count; ++i) {
        const AnsiString layer = "\\" + packed[i];
        if (!DirectoryExists(tree + layer) && !CreateDir(tree + layer)) return tree + layer;
        const AnsiString image = layer + "\\" + BoardRecords::LayerImageFileName;
        if (FileExists(board + image) && !CopyFile(board + image, tree + image, false)) return board + image;
    }
    return {};
}

}  // namespace

void TForm1::PackBoard(const AnsiString& boardFolder) {
    if (TForm2* board = ActiveBoardWindow()) CopyStringList(LayerList, board->LayerList);
    if (!SelectLayerFiles(boardFolder, LayerList, false, false)) return;

    SaveDialog1->Title = UnPack1->Caption.get();
    SaveDialog1->FileName = ArchiveNameOf(boardFolder);
    SaveDialog1->InitialDir = OpenDialog1->InitialDir;
    if (!SaveDialog1->Execute()) return;
    const AnsiString chosen = SaveDialog1->FileName.UpperCase();
    OpenDialog1->InitialDir = ExtractFilePath(chosen);
    const AnsiString name = ArchiveNameOf(chosen);
    // The name becomes a folder inside the private work folder: ".." or a
    // separator would put the board's tree outside it.
    if (!Platform::IsPlainComponent(name)) return ShowFileErrorBox(Handle, chosen);

    HourGlass hourGlass;
    const Platform::PrivateTempFolder work(kTempPrefix);
    if (work.Path().empty()) return ShowFileErrorBox(Handle, chosen);
    const AnsiString folder = Platform::WindowsPath(work.Path()) + "\\";
    const AnsiString notCopied = CopyBoardTree(boardFolder, folder + name, *LayerList);
    if (!notCopied.IsEmpty()) return ShowFileErrorBox(Handle, notCopied);

    const AnsiString cabinet = folder + name + ".CAB";
    // The recorded form: "-r -p -P  <folder>  n  <cabinet>  <name>\*.*".
    const std::vector<AnsiString> args{"-r", "-p", "-P", folder, "n", cabinet, name + "\\*.*"};
    if (!RunArchiver(*this, kCabinetArchiver, args, folder, chosen)) return;
    std::string bytes;
    if (!Platform::ReadWholeFile(cabinet, bytes) || !Platform::WriteFileAtomically(chosen, bytes))
        ShowFileErrorBox(Handle, chosen);
}
