/*
 * Asks the callback for each side's bytes just before writing them, so a failure on side 0 does
 * not stop side 1.
 */
#include "station/output/SideFiles.h"

#include "platform/dialogs/MessageBoxes.h"
#include "platform/system/files/AtomicFile.h"
#include "station/common/FileErrorBox.h"

void WriteSideFiles(HWND owner, const AnsiString& base, const SideFileSuffixes& suffixes,
                    const std::function<std::string(int side)>& bytesOf, AnsiString report) {
    for (const int side : {0, 1}) {
        const AnsiString path = base + (side == 0 ? suffixes.first : suffixes.second);
        if (!Platform::WriteFileAtomically(path, bytesOf(side))) {
            ShowFileErrorBox(owner, path);
            continue;
        }
        report += "\n" + path;
    }
    // Shown even when both writes failed, then with the caller's text unchanged.
    ShowMessage(report);
}
