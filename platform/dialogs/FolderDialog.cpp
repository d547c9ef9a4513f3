/*
 * Asks for a folder, through the test script when one is active and through Qt's dialog otherwise,
 * and writes directory only after a confirmed choice.
 */
#include "platform/dialogs/FolderDialog.h"

#include "platform/dialogs/DialogRun.h"
#include "platform/forms/WidgetHost.h"
#include "platform/system/files/Paths.h"

#include <QFileDialog>

bool SelectDirectory(const AnsiString& caption, const AnsiString& root, AnsiString& directory) {
    if (Script::Active()) {
        Script::FolderCall call{caption, root, directory, false};
        if (!Script::Play(Script::kFolderDialog, AnsiString(), call) || !call.accepted) return false;
        directory = call.directory;
        return true;
    }
    const AnsiString start = directory.IsEmpty() ? root : directory;
    // With neither folder given, the path mapping is skipped and Qt picks where to start.
    const QString startFolder = start.IsEmpty() ? QString() : QString::fromStdString(Platform::NativePath(start));
    const QString chosen = QFileDialog::getExistingDirectory(
        Platform::Dialogs::DialogOwner(), Platform::Forms::ToQt(caption), startFolder,
        QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    // Qt returns an empty string on cancel; directory then keeps the caller's value.
    if (chosen.isEmpty()) return false;
    directory = Platform::WindowsPath(chosen.toStdString());
    return true;
}
