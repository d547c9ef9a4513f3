#include "platform/dialogs/FileDialogs.h"

#include "platform/dialogs/DialogRun.h"
#include "platform/dialogs/FileFilter.h"
#include "platform/forms/WidgetHost.h"
#include "platform/system/Paths.h"
#include "platform/system/SysFiles.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

using Platform::Forms::ToQt;

namespace {

QString NativeQt(const AnsiString& windowsPath) { return QString::fromStdString(Platform::NativePath(windowsPath)); }

AnsiString FromNative(const QString& native) { return Platform::WindowsPath(native.toStdString()); }

// Qt reads the patterns from the last parentheses of each filter.
QStringList QtFilters(const AnsiString& filter) {
    QStringList list;
    for (const auto& entry : Platform::Dialogs::ParseFileFilter(filter)) {
        QStringList patterns;
        for (const AnsiString& p : entry.patterns) patterns << ToQt(p);
        list << ToQt(entry.description) + " (" + patterns.join(' ') + ")";
    }
    return list;
}

QString StartFolder(const AnsiString& initialDir, const AnsiString& fileName) {
    if (!initialDir.IsEmpty()) return NativeQt(initialDir);
    const AnsiString folder = ExtractFilePath(fileName);
    if (!folder.IsEmpty()) return NativeQt(folder);
    return QDir::currentPath();
}

}  // namespace

TOpenDialog::TOpenDialog(TComponent* owner) : TCommonDialog(owner), files_(std::make_unique<TStringList>()) {}

TOpenDialog::~TOpenDialog() = default;

bool TOpenDialog::Execute() {
    const bool accepted = Script::Active() ? RunScripted() : RunDialog();
    if (accepted) FileName = Platform::Dialogs::WithDefaultExt(FileName, DefaultExt);
    return accepted;
}

bool TOpenDialog::RunScripted() {
    const char* kind = save_ ? Script::kSaveDialog : Script::kOpenDialog;
    Files->Clear();
    const AnsiString before = FileName;
    const bool accepted = save_ ? Platform::Dialogs::PlayScripted(kind, static_cast<TSaveDialog&>(*this))
                                : Platform::Dialogs::PlayScripted(kind, *this);
    if (!accepted) {
        FileName = before;
        Files->Clear();
        return false;
    }
    return TakeScriptedAnswer();
}

bool TOpenDialog::TakeScriptedAnswer() {
    if (Files->Count == 0 && !FileName.IsEmpty()) Files->Add(FileName);
    if (Files->Count > 0) FileName = Files->Strings[0];
    const char* what = save_ ? "save dialog" : "open dialog";
    if (FileName.IsEmpty()) {
        Script::fail(std::string("The ") + what + " was accepted with no file name");
        return false;
    }
    if (Files->Count > 1 && !Options.Contains(ofAllowMultiSelect)) {
        Script::fail(std::string("The ") + what + " returns several files without ofAllowMultiSelect");
        return false;
    }
    if (Options.Contains(ofFileMustExist))
        for (int i = 0; i < Files->Count; ++i)
            if (!FileExists(Platform::Dialogs::WithDefaultExt(Files->Strings[i], DefaultExt))) {
                Script::fail(std::string("The ") + what + " cannot return \"" + Files->Strings[i].str() +
                             "\": ofFileMustExist is set and the file does not exist");
                return false;
            }
    for (int i = 0; i < Files->Count; ++i)
        Files->Strings[i] = Platform::Dialogs::WithDefaultExt(Files->Strings[i], DefaultExt);
    return true;
}

bool TOpenDialog::RunDialog() {
    QFileDialog dialog(Platform::Dialogs::DialogOwner());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowTitle(Title.IsEmpty() ? (save_ ? QStringLiteral("Save As") : QStringLiteral("Open")) : ToQt(Title));
    dialog.setAcceptMode(save_ ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (Options.Contains(ofAllowMultiSelect)) dialog.setFileMode(QFileDialog::ExistingFiles);
    else if (!save_ && Options.Contains(ofFileMustExist)) dialog.setFileMode(QFileDialog::ExistingFile);
    else dialog.setFileMode(QFileDialog::AnyFile);
    if (save_ && !Options.Contains(ofOverwritePrompt)) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The system's names match without regard to case.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    const QStringList filters = QtFilters(Filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        if (FilterIndex >= 1 && FilterIndex <= filters.size()) dialog.selectNameFilter(filters[FilterIndex - 1]);
    }
    AnsiString ext = DefaultExt;
    while (!ext.IsEmpty() && ext[1] == '.') ext.Delete(1, 1);
    dialog.setDefaultSuffix(ToQt(ext));
    dialog.setDirectory(StartFolder(InitialDir, FileName));
    if (!FileName.IsEmpty()) dialog.selectFile(ToQt(ExtractFileName(FileName)));
    if (dialog.exec() != QDialog::Accepted) return false;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return false;
    Files->Clear();
    for (const QString& f : chosen) Files->Add(FromNative(QFileInfo(f).absoluteFilePath()));
    FileName = Files->Strings[0];
    if (const int index = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())); index >= 0)
        FilterIndex = index + 1;
    return true;
}
