/*
 * Finds the layer folders of a job folder and removes those whose image is no longer than its
 * header; a separate path deletes a whole job folder tree. The names are gathered in full before
 * any removal, so no folder disappears while the search is still running.
 */
#include "converter/job/JobFolders.h"

#include "converter/LayerImageFile.h"
#include "converter/entry/MainForm.h"

#include "platform/forms/HourGlass.h"
#include "platform/system/files/Files.h"
#include "platform/system/folders/FolderTree.h"
#include "platform/system/files/SysFiles.h"

namespace {
// Tries at deleting a job folder.
constexpr int kDeleteAttempts = 2;
}  // namespace

std::vector<AnsiString> LayerFolderNames(const AnsiString& folder) {
    std::vector<AnsiString> names;
    TSearchRec found;
    // The attribute mask adds folders to the ordinary files found, hence the test of each entry.
    for (int rc = FindFirst(folder + "\\*.", faDirectory, found); rc == 0; rc = FindNext(found))
        if (found.Attr & faDirectory) names.push_back(found.Name);
    FindClose(found);
    return names;
}

bool LayerImageHoldsRecords(const AnsiString& layerFolder) {
    Platform::File image;
    // A file of its header alone holds none.
    return image.Open(layerFolder + "\\" + kLayerImageName, Platform::File::Access::Read) &&
           image.Size() > kLayerHeaderSize;
}

void RemoveEmptyLayerFolders(const AnsiString& jobFolder) {
    const AnsiString folder = ExcludeTrailingBackslash(jobFolder);
    for (const AnsiString& entry : LayerFolderNames(folder)) RemoveLayerFolderIfEmpty(folder + "\\" + entry);
}

void RemoveLayerFolderIfEmpty(const AnsiString& layerFolder) {
    const AnsiString image = layerFolder + "\\" + kLayerImageName;
    // A folder without an image is left alone, so other sub-folders survive the sweep.
    if (!FileExists(image) || LayerImageHoldsRecords(layerFolder)) return;
    // The image goes first, since RemoveDir takes only an empty folder.
    DeleteFile(image);
    RemoveDir(layerFolder);
}

bool TMainForm::ClearJobFolder(const AnsiString& folder) {
    const AnsiString path = folder.Trim();
    // A root folder is refused before anything is deleted.
    if (Platform::IsRootFolder(path)) return false;
    const HourGlass busy;
    bool gone = false;
    for (int attempt = 0; attempt < kDeleteAttempts && !gone; ++attempt) gone = DeleteFolderTree(path);
    return gone;
}

bool TMainForm::DeleteFolderTree(const AnsiString& folder) { return Platform::DeleteFolderTree(folder); }
