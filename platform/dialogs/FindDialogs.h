#pragma once
// The find and replace dialogs. They stay open beside their form: Execute
// shows them and returns at once, and each button reports through an event.
// Find Next fires OnFind with frFindNext in Options; Replace and Replace All
// fire the replace dialog's OnReplace with frReplace or frReplaceAll. Before
// an event, FindText, ReplaceText and the frMatchCase, frWholeWord and frDown
// options take what the dialog shows. Options with frHide... hide a choice,
// frDisable... grey it.
//
// In tests the scripted driver answers Execute (kinds kFindDialog and
// kReplaceDialog): the answer sets the texts and clicks the buttons through
// ClickFindNext, ClickReplace and ClickReplaceAll, so the form's own handlers
// run, and returns whether the dialog showed.
//   Script::expectDialog<TReplaceDialog>(Script::kReplaceDialog, [](TReplaceDialog& d) {
//       d.FindText = "12";
//       d.ReplaceText = "13";
//       d.ClickReplaceAll();
//       return true;
//   });
#include "platform/dialogs/CommonDialog.h"
#include "platform/forms/Control.h"
#include "platform/system/text/AnsiString.h"
#include "platform/system/types/EnumSet.h"

#include <memory>

enum TFindOption {
    frDown, frFindNext, frHideMatchCase, frHideWholeWord, frHideUpDown, frMatchCase, frDisableMatchCase,
    frDisableUpDown, frDisableWholeWord, frReplace, frReplaceAll, frWholeWord, frShowHelp
};
using TFindOptions = EnumSet<TFindOption>;

namespace Platform::Dialogs {
class FindWindow;
}

class TFindDialog : public TCommonDialog {
public:
    explicit TFindDialog(TComponent* owner);
    ~TFindDialog() override;

    AnsiString FindText;
    TFindOptions Options{frDown};
    TNotifyEvent OnFind;
    // Where Execute puts the dialog's top left corner, in screen pixels;
    // below 0 the window system places it.
    int Left = -1;
    int Top = -1;

    // Shows the dialog over its owner's window (brings it back when it is
    // open); true when it shows.
    bool Execute() override;
    void CloseDialog();

    // The Find Next button.
    void ClickFindNext();

protected:
    TFindDialog(TComponent* owner, bool replace);

private:
    bool replace_ = false;
    std::unique_ptr<Platform::Dialogs::FindWindow> window_;
};

class TReplaceDialog : public TFindDialog {
public:
    explicit TReplaceDialog(TComponent* owner);

    AnsiString ReplaceText;
    TNotifyEvent OnReplace;

    // The Replace and Replace All buttons.
    void ClickReplace();
    void ClickReplaceAll();
};
