// The design of the board folder picker.
#include "station/shell/SelBoardName.h"

#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/DriveComboBox.h"
#include "platform/forms/ImageList.h"
#include "platform/forms/ListView.h"
#include "platform/forms/Menus.h"
#include "platform/graphics/Bitmap.h"

namespace {

// A 16 x 16 folder in the given colour.
void AddFolderImage(TImageList* list, TColor color) {
    // White is the mask colour, so the white ground drawn first turns see-through in AddMasked; a
    // white `color` would vanish with it.
    TBitmap image;
    image.Width = 16;
    image.Height = 16;
    image.Canvas->Brush->Color = clWhite;
    image.Canvas->Pen->Color = clWhite;
    image.Canvas->Rectangle(0, 0, 16, 16);
    image.Canvas->Pen->Color = clBlack;
    image.Canvas->Brush->Color = color;
    image.Canvas->Rectangle(1, 2, 7, 5);
    // The body is drawn after the tab and covers its bottom edge at row 4, which joins the two
    // into one outline.
    image.Canvas->Rectangle(1, 4, 15, 14);
    list->AddMasked(&image, clWhite);
}

}  // namespace

// Called by the constructor, so the controls exist before any handler or FormShow uses them. Each
// is made with the form as its owner, and its events are passed on to the form's methods.
void TSelBoardName::BuildLayout() {
    Name = "SelBoardName";
    Caption = "Select BoardName";
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    SetBounds(0, 0, 360, 400);

    DriveComboBox1 = new TDriveComboBox(this);
    DriveComboBox1->Name = "DriveComboBox1";
    DriveComboBox1->SetBounds(8, 8, 80, 22);
    // DriveReady is still 0 here, so a change before the form is shown does nothing.
    DriveComboBox1->OnChange = [this](TObject* s) { DriveComboBox1Change(s); };

    UpDir1 = new TSpeedButton(this);
    UpDir1->Name = "UpDir1";
    UpDir1->SetBounds(96, 8, 23, 22);
    UpDir1->Hint = "Family";
    UpDir1->ShowHint = true;
    UpDir1->Visible = false;

    Label1 = new TLabel(this);
    Label1->Name = "Label1";
    Label1->SetBounds(128, 12, 220, 16);
    // DriveComboBox1Change puts the whole path in the hint too, for paths wider than the label.
    Label1->ShowHint = true;

    ImageList1 = new TImageList(this);
    ImageList1->Name = "ImageList1";
    // Yellow is used while UpDir1 is enabled, silver otherwise. Each list holds a single picture,
    // so the items' ImageIndex 0 fits both.
    AddFolderImage(ImageList1, clYellow);
    ImageList2 = new TImageList(this);
    ImageList2->Name = "ImageList2";
    AddFolderImage(ImageList2, clSilver);

    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->Name = "PopupMenu1";
    PopupMenu1->OnPopup = [this](TObject* s) { PopupMenu1Popup(s); };
    ReName1 = new TMenuItem(this);
    ReName1->Name = "ReName1";
    ReName1->Caption = "Rename";
    ReName1->OnClick = [this](TObject* s) { ReName1Click(s); };
    PopupMenu1->Items->Add(ReName1);
    N1 = new TMenuItem(this);
    N1->Name = "N1";
    // A caption of "-" makes a separator line.
    N1->Caption = "-";
    PopupMenu1->Items->Add(N1);
    Delete1 = new TMenuItem(this);
    Delete1->Name = "Delete1";
    Delete1->Caption = "Delete";
    // Stays off until FormShow finds BaseEdition 0.
    Delete1->Enabled = false;
    Delete1->OnClick = [this](TObject* s) { Delete1Click(s); };
    PopupMenu1->Items->Add(Delete1);

    ListView1 = new TListView(this);
    ListView1->Name = "ListView1";
    ListView1->SetBounds(8, 36, 336, 250);
    ListView1->ViewStyle = vsList;
    ListView1->SortType = stText;
    ListView1->SmallImages = ImageList1;
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    ListView1->OnDblClick = [this](TObject* s) { ListView1DblClick(s); };
    // This event drives both the popup menu and the finishing of a rename, so the menu is not also
    // attached to the list.
    ListView1->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        ListView1MouseDown(s, b, sh, x, y);
    };

    SelectLabel1 = new TLabel(this);
    SelectLabel1->Name = "SelectLabel1";
    SelectLabel1->SetBounds(8, 298, 80, 16);
    // Replaced by the message table's text in FormShow, as are the captions of the two buttons.
    SelectLabel1->Caption = "File Name :";

    FileEdit1 = new TEdit(this);
    FileEdit1->Name = "FileEdit1";
    FileEdit1->SetBounds(96, 294, 248, 22);

    DiskSpaceLabel = new TLabel(this);
    DiskSpaceLabel->Name = "DiskSpaceLabel";
    DiskSpaceLabel->SetBounds(8, 324, 336, 16);

    OKBtn = new TButton(this);
    OKBtn->Name = "OKBtn";
    OKBtn->SetBounds(176, 346, 75, 25);
    OKBtn->Caption = "OK";
    OKBtn->Default = true;
    // No ModalResult is set on this button: OKBtnClick must be able to refuse a name or take a
    // filter and keep the picker open.
    OKBtn->OnClick = [this](TObject* s) { OKBtnClick(s); };

    CancelBtn = new TButton(this);
    CancelBtn->Name = "CancelBtn";
    CancelBtn->SetBounds(264, 346, 75, 25);
    CancelBtn->Caption = "Cancel";
    CancelBtn->Cancel = true;
    // Closes the form with no handler, leaving Tag at -1.
    CancelBtn->ModalResult = mrCancel;

    // The name comes first in tab order, so the picker takes a typed name
    // and Enter as it opens; the drive and the list are for the mouse.
    FileEdit1->TabOrder = 0;
    OKBtn->TabOrder = 1;
    CancelBtn->TabOrder = 2;

    OnShow = [this](TObject* s) { FormShow(s); };
}
