// The part-name dialog of the work window, built in code each time the
// window is shown and freed when it closes: a fixed 215 by 190 form in the
// middle of the screen with the old and new names, the case box and its two
// buttons.
#include "cadreader/work/WorkForm.h"

#include "cadreader/entry/CallState.h"
#include "cadreader/entry/LibraryTables.h"
#include "cadreader/work/FontSet.h"
#include "cadreader/work/WorkState.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"

using namespace QzRdCad;

namespace {

constexpr int kDialogWidth = 215;
constexpr int kDialogHeight = 190;
constexpr int kFontSize = 10;
constexpr int kDefaultFontsSize = 8;
// The names' edits stand clear of their labels' texts.
constexpr int kEditLeft = 80;
constexpr int kEditWidth = 116;

constexpr int kReplNameCaptionRow = 676;   // "Change Parts name: "
constexpr int kOldNameRow = 679;           // "Old Name: "
constexpr int kNewNameRow = 680;           // "New Name: "
constexpr int kDisableUpperCaseRow = 718;  // "Disable UpperCase:"
constexpr int kReplOkRow = 719;            // "OK"
constexpr int kReplExitRow = 720;          // "Exit"

template <class C>
C* Place(TForm* dialog, C*& member, const char* name, int left, int top, int width, int height) {
    member = new C(dialog);
    member->Name = name;
    member->SetBounds(left, top, width, height);
    member->Font->Size = kFontSize;
    return member;
}

}  // namespace

void TfrmWork::BuildReplNameDialog() {
    frmReplName = new TForm(this);
    frmReplName->Name = "frmReplName";
    frmReplName->SetBounds((ScreenWidth - kDialogWidth) / 2, (ScreenHeight - kDialogHeight - 24) / 2, kDialogWidth,
                           kDialogHeight);
    frmReplName->Constraints->MinWidth = kDialogWidth;
    frmReplName->Constraints->MaxWidth = kDialogWidth;
    frmReplName->Constraints->MinHeight = kDialogHeight;
    frmReplName->Constraints->MaxHeight = kDialogHeight;
    frmReplName->Caption = MessageText(kReplNameCaptionRow);

    Place(frmReplName, labOldName, "labOldName", 12, 20, 56, 16)->Caption = MessageText(kOldNameRow);
    Place(frmReplName, labNewName, "labNewName", 12, 50, 56, 16)->Caption = MessageText(kNewNameRow);
    Place(frmReplName, edtOldName, "edtOldName", kEditLeft, 16, kEditWidth, 22);
    Place(frmReplName, edtNewName, "edtNewName", kEditLeft, 46, kEditWidth, 22);
    Place(frmReplName, chkUpperCase, "chkUpperCase", 12, 80, 132, 24);
    chkUpperCase->Caption = MessageText(kDisableUpperCaseRow);
    chkUpperCase->Alignment = taLeftJustify;
    if (FontMode == FontModeChinese) {
        chkUpperCase->Font->Name = kChineseFace;
        chkUpperCase->Font->Charset = CHINESEBIG5_CHARSET;
    }
    Place(frmReplName, btnReplOk, "btnReplOk", 22, 120, 70, 25)->Caption = MessageText(kReplOkRow);
    Place(frmReplName, btnReplExit, "btnReplExit", 112, 120, 70, 25)->Caption = MessageText(kReplExitRow);
    btnReplOk->OnClick = [this](TObject* s) { btnReplClick(s); };
    btnReplExit->OnClick = [this](TObject* s) { btnCancClick(s); };
    // The box keeps its width: its caption needs it in the default face too.
    if (FontMode == FontModeDefault)
        for (TControl* control : std::initializer_list<TControl*>{labOldName, labNewName, chkUpperCase})
            control->Font->Size = kDefaultFontsSize;
}
