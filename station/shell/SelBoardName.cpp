/*
 * Shows the sub-folders of DataFolder in a modal form and hands back the chosen one in BoardName.
 * FormShow sets the state and calls DriveComboBox1Change, which moves DataFolder to the chosen
 * drive and fills the list through ListFolders. Each list item points at its folder's disk name in
 * listedNames_, which rename and delete check or use, since a caption may differ from it. A rename
 * takes two calls of ReName1Click, with RenamePending and renameItem_ carrying it between them, so
 * whatever rebuilds the list must drop it. Tag carries the outcome to Execute.
 */
#include "station/shell/SelBoardName.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/DriveComboBox.h"
#include "platform/forms/ListView.h"
#include "platform/forms/Menus.h"
#include "platform/system/text/CodePage.h"
#include "platform/system/files/Paths.h"
#include "platform/system/files/SysFiles.h"
#include "station/common/FileErrorBox.h"
#include "station/common/MessageRows.h"

TSelBoardName* SelBoardName = nullptr;

TSelBoardName::TSelBoardName(TComponent* owner) : TForm(owner) { BuildLayout(); }

bool TSelBoardName::Execute() {
    ShowModal();
    return Tag >= 1;
}

// Tag starts at -1, so closing by any way but OKBtnClick makes Execute return false.
void TSelBoardName::FormShow(TObject*) {
    Tag = -1;
    FileEdit1->Text = BoardName;
    UpDir1->Visible = BaseEdition != 0;
    // Deleting is open only with BaseEdition 0, the opposite of UpDir1's visibility.
    Delete1->Enabled = BaseEdition == 0;
    const AnsiString drive = DataFolder.SubString(1, 1).LowerCase();
    if (!drive.IsEmpty()) DriveComboBox1->Drive = drive[1];
    // Until this is set the change handler returns at once, so setting Drive above cannot rewrite
    // DataFolder; the direct call below then fills the list once.
    DriveReady = 1;
    DriveComboBox1Change(DriveComboBox1);
    SelectLabel1->Caption = MessageText(MessageRow::FileNameLabel);
    OKBtn->Caption = MessageText(MessageRow::Ok);
    CancelBtn->Caption = MessageText(MessageRow::Cancel);
}

void TSelBoardName::DriveComboBox1Change(TObject*) {
    if (DriveReady == 0) return;
    const char letter = DriveComboBox1->Drive;
    // The same folder on the chosen drive.
    const int colon = DataFolder.LastDelimiter(":");
    // With drive 'd', "C:\DATA" keeps ":\DATA" and becomes "D:\DATA"; a folder without a colon
    // gets one put before it.
    const AnsiString rest = colon > 0 ? DataFolder.SubString(colon, DataFolder.Length()) : ":" + DataFolder;
    DataFolder = (AnsiString(letter) + rest).UpperCase();
    Label1->Caption = DataFolder;
    Label1->Hint = DataFolder;
    // The list and OK are shut first and reopened only if the folder exists on this drive;
    // DataFolder keeps the new drive either way.
    ListView1->Enabled = false;
    ListView1->Color = clGray;
    DiskSpaceLabel->Caption = "";
    OKBtn->Enabled = false;
    ListView1->Items->Clear();
    DropPendingRename();
    if (!DirectoryExists(DataFolder)) return;
    ListView1->Enabled = true;
    ListView1->Color = clWindow;
    OKBtn->Enabled = true;
    ListView1->SmallImages = UpDir1->Enabled ? ImageList1 : ImageList2;
    ListFolders("\\*.*");
    DiskSpaceLabel->Caption = DiskFreeText(letter);
}

void TSelBoardName::ListFolders(const AnsiString& pattern) {
    DropPendingRename();
    ListView1->Items->Clear();
    // Cleared only after the items, whose Data points into it.
    listedNames_.clear();
    TSearchRec found;
    if (FindFirst(DataFolder + pattern, faDirectory, found) == 0) {
        do {
            // faDirectory lets folders into the search but does not keep plain files out, so the
            // attribute is tested here.
            if ((found.Attr & faDirectory) && found.Name != "." && found.Name != "..") {
                TListItem* item = ListView1->Items->Add();
                item->Caption = found.Name;
                item->ImageIndex = 0;
                // A deque keeps its elements in place as it grows at the end, so the pointers
                // given to earlier items stay good; a vector would break them.
                item->Data = &listedNames_.emplace_back(found.NativeName);
            }
        } while (FindNext(found) == 0);
        FindClose(found);
    }
    ListView1->AlphaSort();
}

AnsiString TSelBoardName::DiskFreeText(char driveLetter) {
    const char lower = static_cast<char>(driveLetter | 0x20);
    AnsiString number;
    if (lower >= 'a' && lower <= 'z') {
        // Drives count from 1: 'C' gives 3. A negative answer leaves the number blank. A K is 1000
        // bytes here, so 1,234,567,890 bytes show as "1,234,567".
        const std::int64_t free = DiskFree(lower - 'a' + 1);
        if (free >= 0) number = FormatThousands(static_cast<std::uint64_t>(free) / 1000);
    }
    return number + "  K Bytes Free";
}

AnsiString FormatThousands(std::uint64_t value) {
    const std::string digits = std::to_string(value);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // With "1234567" the commas fall before index 1 (6 digits left) and index 4 (3 left); i >
        // 0 keeps "123" from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return AnsiString(out);
}

void TSelBoardName::ListView1Click(TObject*) {
    if (TListItem* item = ListView1->Selected) FileEdit1->Text = item->Caption;
}

void TSelBoardName::ListView1DblClick(TObject* Sender) {
    // OKBtnClick reads FileEdit1, not the selection; ListView1Click is what copies the caption
    // there.
    if (ListView1->Selected.get()) OKBtnClick(Sender);
}

void TSelBoardName::OKBtnClick(TObject*) {
    const AnsiString typed = FileEdit1->Text;
    if (typed.IsEmpty()) return;
    // A typed name only ever names a folder inside the data folder.
    if (!Platform::IsPlainComponent(typed)) {
        ShowFileErrorBox(Handle, typed);
        return;
    }
    // A name with "*" is a filter: "AB*" relists the matching folders and the picker stays open.
    if (typed.Pos("*") > 0) {
        FileEdit1->Text = "";
        ListFolders("\\" + typed);
        return;
    }
    BoardName = typed;
    Tag = 1;
    ModalResult = mrOk;
}

void TSelBoardName::ListView1MouseDown(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
    // A press on the list finishes a rename under way before the press is dealt with.
    if (RenamePending == 1) ReName1Click(ReName1);
    if (Button == mbRight && ListView1->Selected.get()) {
        const TPoint screen = ListView1->ClientToScreen(TPoint(X, Y));
        PopupMenu1->Popup(screen.x, screen.y);
    }
}

// The first call opens the caption for editing; the second, from the menu or the next press on the
// list, renames the folder on disk.
void TSelBoardName::ReName1Click(TObject*) {
    if (RenamePending == 0) {
        TListItem* item = ListView1->Selected;
        if (!item) return;
        renameItem_ = item;
        renameCaption_ = item->Caption;
        RenamePending = 1;
        item->EditCaption();
        return;
    }
    RenamePending = 0;
    // Editing ends before the caption is read below, so that it holds the typed text.
    if (ListView1->IsEditing()) ListView1->EndEdit();
    TListItem* item = renameItem_;
    renameItem_ = nullptr;
    if (!item) return;
    const AnsiString typed = item->Caption;
    if (typed == renameCaption_) return;
    // A new name with a separator or ".." would move the folder elsewhere,
    // and so would an old one that its caption does not name whole.
    std::string* listed = ListedName(item);
    const bool named = listed && Platform::IsPlainComponent(renameCaption_) &&
                       Platform::ToUtf8(renameCaption_.str()) == *listed;
    if (!named || !Platform::IsPlainComponent(typed) ||
        !RenameFile(DataFolder + "\\" + renameCaption_, DataFolder + "\\" + typed)) {
        // The old caption returns, so the list keeps showing what is on disk.
        item->Caption = renameCaption_;
        return;
    }
    *listed = Platform::ToUtf8(typed.str());
}

// Ends the edit without renaming anything on disk, and forgets the item before the list frees it.
void TSelBoardName::DropPendingRename() {
    if (RenamePending && ListView1->IsEditing()) ListView1->EndEdit();
    RenamePending = 0;
    renameItem_ = nullptr;
}

void TSelBoardName::Delete1Click(TObject*) {
    TListItem* item = ListView1->Selected;
    if (!item) return;
    const std::string* listed = ListedName(item);
    if (!listed) return;
    const AnsiString path = DataFolder + "\\" + item->Caption;
    const AnsiString question = path.UpperCase() + "\nAre you sure ???";
    if (MessageBox(Handle, question.c_str(), "Delete...", MB_YESNO | MB_ICONQUESTION) == IDNO) return;
    // The folder as listed: its name on disk, never its caption made a path.
    if (DeleteNativeFolder(Platform::NativePath(DataFolder) + "/" + *listed)) item->Delete();
}

std::string* TSelBoardName::ListedName(const TListItem* item) {
    return item ? static_cast<std::string*>(item->Data) : nullptr;
}

void TSelBoardName::PopupMenu1Popup(TObject*) {}
