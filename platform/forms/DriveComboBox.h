#pragma once
// The drive combo box: one item per drive letter that is mapped (a folder
// under the drive root, see platform/system/files/Paths.h), shown as "c:". Drive is
// the chosen letter in lower case; a change by the user or the program fires
// OnChange.
#include "platform/forms/Control.h"
#include "platform/system/text/StringList.h"

#include <memory>

class TDriveComboBox : public TWinControl {
    std::unique_ptr<TStringList> items_;  // declared first: Items is bound to it

public:
    explicit TDriveComboBox(TComponent* owner);
    ~TDriveComboBox() override;

    // The listed drives as shown ("c:"); the program reads them only.
    const TStringList* const Items = items_.get();
    Property<char> Drive = BindProperty<&TDriveComboBox::GetDrive, &TDriveComboBox::SetDrive>(this);
    TNotifyEvent OnChange;

    // Lists the mapped drives again (drives may appear while the program runs).
    void BuildList();

    // What the box shows: "c:".
    AnsiString GetText() const override;
    char GetDrive() const { return drive_; }
    // Either case; a letter that is not mapped is shown all the same.
    void SetDrive(const char& letter);

private:
    void ShowDrive();
    void UserPicked(int index);
    char drive_ = 'c';
    bool filling_ = false;
};
