/*
 * Writes the board window's layer names to a text file, after checking whether an empty list would
 * overwrite names already stored there.
 */
#include "station/document/Form2.h"

#include "platform/system/text/Blanks.h"
#include "platform/system/text/StringList.h"
#include "platform/system/types/SysErrors.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/files/TextFiles.h"
#include "station/common/FileErrorBox.h"

namespace {

bool HoldsAName(const AnsiString& path) {
    // A missing or unreadable file counts as holding no name, so the caller goes on to try the
    // save.
    std::string bytes;
    if (!FileExists(path) || !Platform::ReadWholeFile(path, bytes)) return false;
    for (const char c : bytes)
        if (!Platform::IsBlankOrControl(c)) return true;
    return false;
}

}  // namespace

bool TForm2::SaveLayerListFile(const AnsiString& path) const {
    if (path.IsEmpty()) return false;
    // The stored layer order is data: a list emptied by a failed load must
    // not wipe it.
    if ((!LayerList || LayerList->Count == 0) && HoldsAName(path)) return true;
    try {
        if (LayerList) {
            LayerList->SaveToFile(path);
        } else {
            // Without a list object an empty list is still saved, so the caller gets a file
            // without names or the error box.
            TStringList empty;
            empty.SaveToFile(path);
        }
        return true;
    } catch (const Exception&) {
        ShowFileErrorBox(nullptr, path);
        return false;
    }
}
