/*
 * Keeps the combo box and the Items list in step, index for index, with drive_ as the selected
 * letter. BuildList refills both and ends in ShowDrive, which selects drive_; picks by the user
 * and changes by the program both go through SetDrive, where OnChange fires.
 */
#include "platform/forms/DriveComboBox.h"

#include "platform/forms/ComboWidget.h"
#include "platform/forms/WidgetHost.h"
#include "platform/system/files/Paths.h"

#include <QComboBox>
#include <filesystem>

using Platform::Forms::ComboOf;
using Platform::Forms::MakeHost;

namespace {

bool IsMapped(char letter) {
    std::error_code ec;
    // The error_code overload reports failure without throwing, so an unreadable folder just
    // counts as not mapped.
    return std::filesystem::is_directory(Platform::DriveRoot(letter), ec);
}

QString ItemText(char letter) { return QString(QChar(letter)) + ':'; }

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

TDriveComboBox::TDriveComboBox(TComponent* owner)
    : TWinControl(owner, MakeHost(new QComboBox)), items_(std::make_unique<TStringList>()) {
    QComboBox* combo = ComboOf(*this);
    // Qt sends activated for the user's choice, not for setCurrentIndex, so ShowDrive does not
    // come back through here.
    QObject::connect(combo, QOverload<int>::of(&QComboBox::activated), combo, [this](int index) {
        if (!Destroying()) UserPicked(index);
    });
    SetBounds(0, 0, 145, 22);
    BuildList();
}

TDriveComboBox::~TDriveComboBox() = default;

void TDriveComboBox::BuildList() {
    QComboBox* combo = ComboOf(*this);
    filling_ = true;
    combo->clear();
    items_->Clear();
    for (char letter = 'a'; letter <= 'z'; ++letter)
        if (IsMapped(letter)) {
            combo->addItem(ItemText(letter), QChar(letter));
            items_->Add(Platform::Forms::FromQt(ItemText(letter)));
        }
    filling_ = false;
    ShowDrive();
}

void TDriveComboBox::ShowDrive() {
    QComboBox* combo = ComboOf(*this);
    filling_ = true;
    int index = combo->findData(QChar(drive_));
    // With drive_ 'c' and only a and d mapped, the list becomes a:, d:, c: and index 2 is
    // selected.
    if (index < 0) {
        combo->addItem(ItemText(drive_), QChar(drive_));
        items_->Add(Platform::Forms::FromQt(ItemText(drive_)));
        index = combo->count() - 1;
    }
    combo->setCurrentIndex(index);
    filling_ = false;
}

AnsiString TDriveComboBox::GetText() const { return Platform::Forms::FromQt(ComboOf(*this)->currentText()); }

void TDriveComboBox::SetDrive(const char& letter) {
    const char lower = Lower(letter);
    // 'D' is taken as 'd'; a non-letter or the current drive returns without firing OnChange.
    if (lower < 'a' || lower > 'z' || lower == drive_) return;
    drive_ = lower;
    ShowDrive();
    if (OnChange) OnChange(this);
}

void TDriveComboBox::UserPicked(int index) {
    if (filling_) return;
    const QVariant data = ComboOf(*this)->itemData(index);
    if (!data.isValid()) return;
    SetDrive(static_cast<char>(data.toChar().toLatin1()));
}
