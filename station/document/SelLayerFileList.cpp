// The layer list of the "Select Layer" dialog: the stored layers, then the
// board folder's other sub-folders sorted by type; layers without a usable
// layer file are dropped.
#include "station/document/SelLayerFile.h"

#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/HourGlass.h"
#include "platform/system/files/Files.h"
#include "platform/system/files/Paths.h"
#include "platform/system/text/StringList.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/text/SysText.h"
#include "records/BoardRecords.h"

#include <algorithm>

namespace {

// Ignores case as Windows folder names do, so a stored "TOP" and a folder "Top" do not give two
// rows.
bool ContainsUpper(const TStringList& list, const AnsiString& name) {
    const AnsiString upper = name.UpperCase();
    for (int i = 0; i < list.Count; ++i)
        if (list[i].UpperCase() == upper) return true;
    return false;
}

}  // namespace

// TypeList serves as scratch space first: it holds the folder names until they are merged into
// LayerList, then ReadLayerHeaders empties it and fills in the type names.
void TSelLayerFile::BuildLayerList() {
    const HourGlass busy;
    TypeList->Clear();
    TSearchRec found;
    if (FindFirst(IncludeTrailingBackslash(BoardFolder) + "*.*", faDirectory, found) == 0) {
        do {
            // The search also returns ordinary files, so the attribute has to be tested as well.
            if ((found.Attr & faDirectory) && found.Name != "." && found.Name != "..") TypeList->Add(found.Name);
        } while (FindNext(found) == 0);
        FindClose(found);
    }
    // Taken before the folders are added: entries below this index come from the stored list.
    // ReadLayerHeaders lowers it for each stored layer it drops, so FillCheckList still checks the
    // right rows.
    int stored = LayerList->Count;
    for (int i = 0; i < TypeList->Count; ++i)
        if (!ContainsUpper(*LayerList, (*TypeList)[i])) LayerList->Add((*TypeList)[i]);
    ReadLayerHeaders(stored, false);
    FillCheckList(stored);
}

void TSelLayerFile::ReadLayerHeaders(int& start, bool showOpenErrors) {
    TypeList->Clear();
    std::vector<int> types;
    // With start 3, dropping entry 1 leaves start at 2, while dropping entry 4 leaves it at 3. The
    // next entry slides into place b, so the loop does not advance after a drop.
    auto drop = [&](int b) {
        LayerList->Delete(b);
        if (b < start) --start;
    };
    for (int b = 0; b < LayerList->Count;) {
        const AnsiString name = (*LayerList)[b];
        // A name from the layer list file becomes a path only as one plain folder name.
        if (!Platform::IsPlainComponent(name)) {
            drop(b);
            continue;
        }
        const AnsiString path = (IncludeTrailingBackslash(BoardFolder) + name + "\\" + BoardRecords::LayerImageFileName).UpperCase();
        // Has to come before the open, as it may first create the file from the old format.
        if (Qrn_Data_Checking_Updating(path) < 0) {
            drop(b);
            continue;
        }
        Platform::File file;
        if (!file.Open(path, Platform::File::Access::Read)) {
            if (showOpenErrors) MessageBox(Handle, path.c_str(), "Open Gerber Image Error...", MB_OK | MB_ICONWARNING);
            drop(b);
            continue;
        }
        BoardRecords::LAYER_HEAD_DATA header{};
        const bool read = file.Read(&header, sizeof header) == sizeof header;
        file.Close();
        // A file too short for a header is reported as a version error too.
        if (!read || header.Version != BoardRecords::LayerFileVersion) {
            MessageBox(Handle, path.c_str(), "Version Error...", MB_OK | MB_ICONWARNING);
            drop(b);
            continue;
        }
        // A type out of range becomes the last one, which keeps the index into LayerTypeNames
        // valid.
        const int type = header.LayerType < 0 || header.LayerType >= BoardRecords::LayerTypeCount
                             ? BoardRecords::LayerTypeCount - 1
                             : header.LayerType;
        // Added only for a layer that is kept, so types[i] belongs to LayerList entry i when the
        // loop ends.
        types.push_back(type);
        MaxNetNumber = std::max(MaxNetNumber, static_cast<int>(header.MaxNet));
        if (header.Converted != 0) NoConvertedLayers = false;
        ++b;
    }
    const int count = LayerList->Count;
    // The stored layers keep their order and only the rest is sorted: types 5, 3, 1, 2 with start
    // 1 become 5, 1, 2, 3. Each swap is made in both lists to keep them paired.
    for (int i = std::max(start, 0); i < count - 1; ++i)
        for (int j = i + 1; j < count; ++j)
            if (types[j] < types[i]) {
                std::swap(types[i], types[j]);
                LayerList->Exchange(i, j);
            }
    for (int type : types) TypeList->Add(BoardRecords::LayerTypeNames[type]);
}
