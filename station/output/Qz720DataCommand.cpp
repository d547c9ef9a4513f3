// File > Output Gerber Image: every image layer of the board as the QZ720
// tester's layer data and aperture wheel, written into the layer's folder.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/HourGlass.h"
#include "platform/forms/Menus.h"
#include "platform/system/files/AtomicFile.h"
#include "platform/system/text/StringList.h"
#include "platform/system/files/SysFiles.h"
#include "station/document/Form2.h"
#include "station/output/Qz720Data.h"
#include "station/common/FileErrorBox.h"

namespace {

constexpr char kExistsQuestion[] = "\nFile Exists , Overwrites ...";
constexpr char kAreYouSure[] = "\n\nAre you sure ???";
constexpr char kListedPathEnd[] = "     \n";
constexpr char kFinished[] = "QZ 720 Data Generate Finish !! ";

AnsiString LayerFolder(const TForm2& board, int index) {
    return IncludeTrailingBackslash(board.BoardFolder) + board.LayerList->Strings[index].get();
}

AnsiString InFolder(const AnsiString& folder, const char* name) { return folder + "\\" + name; }

// The layer data files that the command would replace, one per line.
AnsiString ExistingLayerData(const TForm2& board) {
    AnsiString list;
    for (int i = 0; board.LayerList && i < board.LayerList->Count; ++i) {
        if (!board.LayerNameUsable(i)) continue;
        const AnsiString folder = LayerFolder(board, i);
        const AnsiString layerData = InFolder(folder, Qz720Data::LayerDataFileName);
        if (FileExists(InFolder(folder, BoardRecords::LayerImageFileName)) && FileExists(layerData))
            list += layerData + kListedPathEnd;
    }
    return list;
}

// Both files or neither: each is sealed before either replaces its old one.
// The path of the file that failed, or empty when both are in place.
AnsiString WriteBoth(const AnsiString& folder, const Qz720Data::LayerFiles& files) {
    const AnsiString layerPath = InFolder(folder, Qz720Data::LayerDataFileName);
    const AnsiString wheelPath = InFolder(folder, Qz720Data::WheelFileName);
    Platform::AtomicFileWriter layer, wheel;
    if (!layer.Begin(layerPath) || layer.Write(files.layerData) != files.layerData.size() || !layer.Seal())
        return layerPath;
    if (!wheel.Begin(wheelPath) || wheel.Write(files.wheel) != files.wheel.size() || !wheel.Seal())
        return wheelPath;
    if (!layer.Commit()) return layerPath;
    if (!wheel.Commit()) return wheelPath;
    return {};
}

}  // namespace

void TForm2::GenerateQz720DataClick(TObject*) {
    const AnsiString caption = GenerateQz720Data ? GenerateQz720Data->Caption : AnsiString();
    const AnsiString existing = ExistingLayerData(*this);
    if (!existing.IsEmpty()) {
        const AnsiString question = existing + kExistsQuestion + kAreYouSure;
        if (MessageBox(Handle, question.c_str(), caption.c_str(), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
            return;
    }
    {
        HourGlass busy;
        for (int i = 0; LayerList && i < LayerList->Count; ++i) {
            // A name that would lead out of the board folder is no layer of it.
            if (!LayerNameUsable(i)) continue;
            const AnsiString folder = LayerFolder(*this, i);
            Platform::File image;
            if (!image.Open(InFolder(folder, BoardRecords::LayerImageFileName), Platform::File::Access::Read)) continue;
            Qz720Data::LayerFiles files;
            if (!Qz720Data::FilesOfLayer(image, ObjBoard, files)) continue;
            image.Close();
            const AnsiString failed = WriteBoth(folder, files);
            if (!failed.IsEmpty()) ShowFileErrorBox(Handle, failed);
        }
    }
    MessageBox(Handle, kFinished, caption.c_str(), MB_OK | MB_ICONWARNING);
}
