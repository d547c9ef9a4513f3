/*
 * Lets the text in the name field decide what Qt's file dialog accepts. The first show hooks the
 * field, the list and the file model, and their signals lead to AllowTypedNames, which turns the
 * Open or Save button back on when the typed names qualify. On accept, TypedPaths turns the text
 * into native paths; a folder is entered, while files go through Confirm and end up in chosen_. An
 * empty field leaves the decision to the list's selection.
 */
#include "platform/dialogs/MappedFileDialog.h"

#include "platform/system/files/Paths.h"
#include "platform/system/files/SysFiles.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>

namespace Platform::Dialogs {

// The second round through NativePath and WindowsPath gives the names as they are on disk,
// whatever case was typed. A relative path is first made absolute against the working directory.
AnsiString SystemPathOf(const QString& native) {
    const AnsiString typed = Platform::WindowsPath(QFileInfo(native).absoluteFilePath().toStdString());
    return Platform::WindowsPath(Platform::NativePath(typed));
}

namespace {

// Qt checks names with their case; the system finds files without regard to
// case, so existence goes through the path mapping.
bool IsFile(const QString& native) { return FileExists(SystemPathOf(native)); }
bool IsFolder(const QString& native) { return DirectoryExists(SystemPathOf(native)); }
// Qt is given this form when it has to open a folder, since it compares names with their case.
QString OnDisk(const QString& native) { return QString::fromStdString(Platform::NativePath(SystemPathOf(native))); }

}  // namespace

MappedFileDialog::MappedFileDialog(QWidget* owner) : QFileDialog(owner) {}

// Finds the field by the object name Qt gives it; null when the dialog has no such widget.
QLineEdit* MappedFileDialog::NameField() const { return findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

void MappedFileDialog::showEvent(QShowEvent* event) {
    QFileDialog::showEvent(event);
    // Connecting again on a later show would run the checks twice per signal. The flag stays false
    // while no field is found, so the next show tries again.
    if (!following_) FollowNameField();
}

void MappedFileDialog::FollowNameField() {
    QLineEdit* field = NameField();
    if (!field) return;
    following_ = true;
    field->installEventFilter(this);
    // Connected after Qt's own handlers, so these run after each of its checks.
    const auto allow = [this] { AllowTypedNames(); };
    connect(field, &QLineEdit::textChanged, this, allow);
    if (const auto* list = findChild<QListView*>(QStringLiteral("listView")); list && list->selectionModel())
        connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, allow);
    // The folder loads in the background, and Qt may recheck the button as rows arrive, so the
    // typed name is checked again after these signals.
    if (const auto* model = findChild<QFileSystemModel*>()) {
        connect(model, &QFileSystemModel::directoryLoaded, this, allow);
        connect(model, &QAbstractItemModel::layoutChanged, this, allow);
        connect(model, &QAbstractItemModel::rowsInserted, this, allow);
        connect(model, &QAbstractItemModel::rowsRemoved, this, allow);
    }
    connect(this, &QFileDialog::filterSelected, this, allow);
    connect(this, &QFileDialog::directoryEntered, this, allow);
    // Covers a name that was put in the field before the dialog was shown.
    AllowTypedNames();
}

QStringList MappedFileDialog::TypedPaths() const {
    const QLineEdit* field = NameField();
    if (!field) return {};
    const QString text = field->text();
    QStringList names;
    if (text.contains(u'"')) {
        // Splitting at the quotes leaves the quoted names at odd positions: "A" "B" gives an empty
        // piece, A, a blank, B and an empty piece, so 1 and 3 are taken.
        const QStringList tokens = text.split(u'"');
        for (qsizetype i = 1; i < tokens.size(); i += 2)
            if (!tokens[i].isEmpty()) names << tokens[i];
    } else if (!text.trimmed().isEmpty()) {
        names << text;
    }
    const QDir folder = directory();
    QStringList paths;
    for (QString name : names) {
        if (name == u'~' || name.startsWith(QStringLiteral("~/"))) name = QDir::homePath() + name.mid(1);
        QString path = QDir::cleanPath(folder.absoluteFilePath(name));
        // With the suffix txt, report becomes report.txt, while report.dat stays. An existing
        // folder gets no suffix, or accept could not recognise and enter it.
        if (!defaultSuffix().isEmpty() && !IsFolder(path) && !QFileInfo(path).fileName().contains(u'.'))
            path += u'.' + defaultSuffix();
        paths << path;
    }
    return paths;
}

void MappedFileDialog::AllowTypedNames() {
    const auto* buttons = findChild<QDialogButtonBox*>();
    QPushButton* button =
        buttons ? buttons->button(acceptMode() == AcceptOpen ? QDialogButtonBox::Open : QDialogButtonBox::Save) : nullptr;
    // This method turns the button on and never off; disabling stays with Qt.
    if (!button || button->isEnabled()) return;
    const QStringList files = TypedPaths();
    if (files.isEmpty()) return;
    // In AnyFile mode a name need not exist yet. In the other modes one missing name among several
    // leaves the button off.
    const bool takesNewNames = fileMode() == AnyFile;
    for (const QString& f : files)
        if (!takesNewNames && !IsFile(f) && !IsFolder(f)) return;
    button->setEnabled(true);
}

bool MappedFileDialog::Confirm(const QStringList& files) {
    // A choice of several existing files requires them to exist even when mustExist is false.
    const bool mustBeThere = mustExist || fileMode() == ExistingFiles;
    for (const QString& f : files)
        if (mustBeThere && !IsFile(f)) {
            QMessageBox::warning(this, windowTitle(),
                                 QFileInfo(f).fileName() +
                                     "\nFile not found.\nPlease verify the correct file name was given.");
            return false;
        }
    // Closing the question without Yes counts as a refusal, and the dialog stays open. Several
    // files are never asked about.
    return !(overwritePrompt && files.size() == 1 && IsFile(files.front()) &&
             QMessageBox::question(this, windowTitle(),
                                   QFileInfo(files.front()).fileName() +
                                       " already exists.\nDo you want to replace it?") != QMessageBox::Yes);
}

void MappedFileDialog::accept() {
    QStringList files = TypedPaths();
    if (files.isEmpty()) {
        // Nothing typed: the rows picked in the list (Qt opens a picked folder).
        files = selectedFiles();
        for (const QString& f : files)
            if (QFileInfo(f).isDir()) return QFileDialog::accept();
        if (!Confirm(files)) return;
        chosen_ = files;
        return QFileDialog::accept();
    }
    // A typed folder is entered instead of chosen, and the dialog stays open with an empty field.
    // The field exists here, since TypedPaths returns nothing without it.
    for (const QString& f : files)
        if (IsFolder(f)) {
            setDirectory(OnDisk(f));
            NameField()->clear();
            return;
        }
    // Outside ExistingFiles mode the dialog yields one file, so the first of several quoted names
    // is kept.
    if (fileMode() != ExistingFiles) files = files.mid(0, 1);
    if (!Confirm(files)) return;
    chosen_ = files;
    // Qt's accept would take the list's selection, which may be stale.
    QDialog::accept();
}

void MappedFileDialog::keyPressEvent(QKeyEvent* event) {
    // Enter goes to the default button, checked again against the name now.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) AllowTypedNames();
    QFileDialog::keyPressEvent(event);
}

bool MappedFileDialog::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if ((type == QEvent::KeyPress || type == QEvent::InputMethod) && watched == NameField()) {
        // Keys reach the field before the window system's focus change does;
        // Qt keeps the list's selection in line with the typed name only for
        // a field that holds the focus.
        auto* field = static_cast<QLineEdit*>(watched);
        if (!field->hasFocus()) {
            if (QApplication::activeWindow() != window()) QApplication::setActiveWindow(window());
            field->setFocus(Qt::OtherFocusReason);
        }
    }
    // The key still goes on to the field, which by now has been given the focus.
    return QFileDialog::eventFilter(watched, event);
}

}  // namespace Platform::Dialogs
