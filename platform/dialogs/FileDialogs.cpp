/*
 * Runs the open and save dialogs, which share one class and differ by save_. Execute hands over to
 * RunScripted or RunDialog; on acceptance both leave the chosen names in Files and the first one
 * in FileName, and Execute then completes FileName with an extension. Paths are Windows paths on
 * the program's side, so RunDialog converts them on the way into Qt and back. A cancelled dialog
 * leaves FileName and FilterIndex unchanged.
 */
#include "platform/dialogs/FileDialogs.h"

#include "platform/dialogs/DialogRun.h"
#include "platform/dialogs/FileFilter.h"
#include "platform/dialogs/MappedFileDialog.h"
#include "platform/forms/WidgetHost.h"
#include "platform/system/files/Paths.h"
#include "platform/system/files/SysFiles.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringList>

using Platform::Dialogs::MappedFileDialog;
using Platform::Forms::ToQt;

namespace {

QString NativeQt(const AnsiString& windowsPath) { return QString::fromStdString(Platform::NativePath(windowsPath)); }

// Qt reads the space-separated patterns from the last parentheses of each
// filter; a description that ends in its own pattern list gives it up.
QStringList QtFilters(const AnsiString& filter) {
    QStringList list;
    for (const auto& entry : Platform::Dialogs::ParseFileFilter(filter)) {
        QStringList patterns;
        for (const AnsiString& p : entry.patterns) patterns << ToQt(p);
        QString description = ToQt(entry.description).trimmed();
        // "Text (*.txt)" with the pattern *.txt is cut to "Text" here and gets its list back
        // below; otherwise it would read "Text (*.txt) (*.txt)".
        if (const qsizetype open = description.lastIndexOf('('); open >= 0 && description.endsWith(')')) {
            const QStringList shown = description.mid(open + 1, description.size() - open - 2)
                                          .split(QRegularExpression("[,; ]+"), Qt::SkipEmptyParts);
            // Both lists are joined with spaces, so "*.cab,*.arj" equals "*.cab;*.arj". Other text
            // in parentheses, as in "Text (plain)", stays.
            if (shown.join(' ').compare(patterns.join(' '), Qt::CaseInsensitive) == 0)
                description = description.left(open).trimmed();
        }
        list << description + " (" + patterns.join(' ') + ")";
    }
    return list;
}

// InitialDir wins over the folder in FileName; the current directory is the last resort.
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
    // RunScripted completes the names in Files but not FileName, so this step is needed. A name
    // that already has an extension passes unchanged.
    if (accepted) FileName = Platform::Dialogs::WithDefaultExt(FileName, ExtensionForNames());
    return accepted;
}

AnsiString TOpenDialog::ExtensionForNames() const {
    return save_ ? Platform::Dialogs::SaveExtension(Filter, FilterIndex, DefaultExt) : DefaultExt;
}

bool TOpenDialog::RunScripted() {
    const char* kind = save_ ? Script::kSaveDialog : Script::kOpenDialog;
    Files->Clear();
    // The script gets the dialog itself and can change these values before it cancels.
    const AnsiString before = FileName;
    const int filterBefore = FilterIndex;
    // The cast gives the script a call typed for the save dialog; the TSaveDialog constructor is
    // what sets save_.
    const bool accepted = save_ ? Platform::Dialogs::PlayScripted(kind, static_cast<TSaveDialog&>(*this))
                                : Platform::Dialogs::PlayScripted(kind, *this);
    if (!accepted) {
        // A cancelled dialog leaves the program's values as they were.
        FileName = before;
        FilterIndex = filterBefore;
        Files->Clear();
        return false;
    }
    return TakeScriptedAnswer();
}

bool TOpenDialog::TakeScriptedAnswer() {
    // A script may fill either FileName or Files. When it fills both, Files wins and FileName
    // becomes its first entry.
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
    // The name is tested with its extension added: "notes" with DefaultExt "txt" must exist as
    // "notes.txt".
    if (Options.Contains(ofFileMustExist))
        for (int i = 0; i < Files->Count; ++i)
            if (!FileExists(Platform::Dialogs::WithDefaultExt(Files->Strings[i], DefaultExt))) {
                Script::fail(std::string("The ") + what + " cannot return \"" + Files->Strings[i].str() +
                             "\": ofFileMustExist is set and the file does not exist");
                return false;
            }
    for (int i = 0; i < Files->Count; ++i)
        Files->Strings[i] = Platform::Dialogs::WithDefaultExt(Files->Strings[i], ExtensionForNames());
    return true;
}

bool TOpenDialog::RunDialog() {
    MappedFileDialog dialog(Platform::Dialogs::DialogOwner());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.mustExist = !save_ && Options.Contains(ofFileMustExist);
    dialog.overwritePrompt = save_ && Options.Contains(ofOverwritePrompt);
    // Turns off Qt's own overwrite question; overwritePrompt carries the program's option instead.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setWindowTitle(Title.IsEmpty() ? (save_ ? QStringLiteral("Save As") : QStringLiteral("Open")) : ToQt(Title));
    dialog.setAcceptMode(save_ ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile also accepts a typed name that does not exist; mustExist is passed separately.
    dialog.setFileMode(Options.Contains(ofAllowMultiSelect) ? QFileDialog::ExistingFiles : QFileDialog::AnyFile);
    // The system's names match without regard to case.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    const QStringList filters = QtFilters(Filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // FilterIndex 2 selects filters[1]; an index out of range leaves Qt's own selection.
        if (FilterIndex >= 1 && FilterIndex <= filters.size()) dialog.selectNameFilter(filters[FilterIndex - 1]);
    }
    // A save dialog's suffix follows the filter entry the user picks.
    const auto suffixFor = [this](int filterIndex) {
        // AnsiString counts characters from 1, so the loop below strips leading dots: ".txt"
        // becomes "txt".
        AnsiString ext = save_ ? Platform::Dialogs::SaveExtension(Filter, filterIndex, DefaultExt) : DefaultExt;
        while (!ext.IsEmpty() && ext[1] == '.') ext.Delete(1, 1);
        return ToQt(ext);
    };
    dialog.setDefaultSuffix(suffixFor(FilterIndex));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &filters, suffixFor](const QString& f) {
        // An unknown filter gives -1 + 1 = 0, for which SaveExtension uses the first entry.
        dialog.setDefaultSuffix(suffixFor(static_cast<int>(filters.indexOf(f)) + 1));
    });
    dialog.setDirectory(StartFolder(InitialDir, FileName));
    if (!FileName.IsEmpty()) dialog.selectFile(ToQt(ExtractFileName(FileName)));
    if (dialog.exec() != QDialog::Accepted) return false;
    const QStringList& chosen = dialog.Chosen();
    // Files is cleared only after this test, so neither a cancel nor an empty choice loses the
    // earlier list.
    if (chosen.isEmpty()) return false;
    Files->Clear();
    for (const QString& f : chosen) Files->Add(Platform::Dialogs::SystemPathOf(f));
    FileName = Files->Strings[0];
    // Set before returning because Execute picks a save name's extension by the new FilterIndex.
    // With no filters the index is -1 and the old value stays.
    if (const int index = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())); index >= 0)
        FilterIndex = index + 1;
    return true;
}
