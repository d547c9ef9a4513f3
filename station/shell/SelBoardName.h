#pragma once
// The board folder picker: the sub-folders of the data folder, one of them
// chosen or a name typed, with rename, delete, the drive's free space and a
// drive switch. Created by the Open File command for one use.
#include "platform/forms/Form.h"
#include "platform/system/text/AnsiString.h"

#include <cstdint>
#include <deque>
#include <string>

class TButton;
class TDriveComboBox;
class TEdit;
class TImageList;
class TLabel;
class TListItem;
class TListView;
class TMenuItem;
class TPopupMenu;
class TSpeedButton;

class TSelBoardName : public TForm {
public:
    explicit TSelBoardName(TComponent* owner);

    TDriveComboBox* DriveComboBox1 {};
    TLabel* Label1 {};
    TListView* ListView1 {};
    TImageList* ImageList1 {};
    TImageList* ImageList2 {};
    TLabel* SelectLabel1 {};
    TEdit* FileEdit1 {};
    TLabel* DiskSpaceLabel {};
    TButton* OKBtn {};
    TButton* CancelBtn {};
    TSpeedButton* UpDir1 {};
    TPopupMenu* PopupMenu1 {};
    TMenuItem* ReName1 {};
    TMenuItem* N1 {};
    TMenuItem* Delete1 {};

    // In: the main window's data folder; out: the folder, in upper case.
    AnsiString DataFolder;
    // Out: the chosen board folder's name.
    AnsiString BoardName;
    std::uint8_t DriveReady = 0;
    std::uint8_t RenamePending = 0;
    std::uint8_t BaseEdition = 0;

    // True when a board was chosen.
    bool Execute();

    void FormShow(TObject* Sender);
    void DriveComboBox1Change(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void ListView1DblClick(TObject* Sender);
    void ListView1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void OKBtnClick(TObject* Sender);
    void ReName1Click(TObject* Sender);
    void Delete1Click(TObject* Sender);
    void PopupMenu1Popup(TObject* Sender);

    // The sub-folders of DataFolder that match the pattern ("\*.*").
    void ListFolders(const AnsiString& pattern);
    static AnsiString DiskFreeText(char driveLetter);
    // Deletes the native folder, taken as it stands, with everything in it;
    // never follows a link and never deletes a drive root. True on success.
    static bool DeleteNativeFolder(const std::string& folder);

private:
    void BuildLayout();
    void DropPendingRename();
    // The name on disk of a listed folder, which its caption may not hold
    // whole (a name no code page holds, a "\" in it).
    static std::string* ListedName(const TListItem* item);

    TListItem* renameItem_ = nullptr;
    AnsiString renameCaption_;
    // The names on disk of the listed folders, each item's Data pointing at its own.
    std::deque<std::string> listedNames_;
};

// "1,234,567": the decimal digits with a comma after every three from the right.
AnsiString FormatThousands(std::uint64_t value);

extern TSelBoardName* SelBoardName;
