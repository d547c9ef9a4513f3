#pragma once
// Qt's own file dialog behind the open and save dialogs, made to follow what
// the user typed. Qt's widgets decide the Open button and the chosen files
// from the list's selection, which it brings in line with the name field
// only while the field holds the focus and the folder is loaded; when the
// window system's focus lags behind typing (a loaded machine), the selection
// keeps rows of folders passed through on the way (the shown folder itself
// disables the button) and a row picked then puts its bare name over a
// typed path. Here a name in the field decides instead: a typed existing
// file can always be opened.
#include "platform/system/text/AnsiString.h"

#include <QFileDialog>
#include <QStringList>

class QLineEdit;

namespace Platform::Dialogs {

class MappedFileDialog : public QFileDialog {
public:
    explicit MappedFileDialog(QWidget* owner);

    // Checks of the system's dialog: ofFileMustExist, ofOverwritePrompt.
    bool mustExist = false;
    bool overwritePrompt = false;

    // The native paths of the files the dialog was accepted with.
    const QStringList& Chosen() const { return chosen_; }

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* NameField() const;
    // Starts following the name field, after Qt's own handlers are connected.
    void FollowNameField();
    // The names in the name field ("A" "B" for several) as native paths in
    // the shown folder, with the default suffix as Qt adds it.
    QStringList TypedPaths() const;
    // Enables Open (Save) for a name field that names files the dialog
    // would take; Qt's own check may have turned it off on a stale state.
    void AllowTypedNames();
    // Warns and returns false when the files cannot be chosen as they are.
    bool Confirm(const QStringList& files);

    QStringList chosen_;
    bool following_ = false;
};

// The system's form of a native path, with the names the file has on disk.
AnsiString SystemPathOf(const QString& native);

}  // namespace Platform::Dialogs
