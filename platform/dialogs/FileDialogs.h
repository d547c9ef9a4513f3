#pragma once
// The open and save dialogs. Names are the system's Windows paths: InitialDir
// and FileName go through the path mapping, and a chosen file comes back in
// drive-letter form when it lies under a drive root (native otherwise).
#include "platform/dialogs/CommonDialog.h"
#include "platform/system/text/AnsiString.h"
#include "platform/system/types/EnumSet.h"
#include "platform/system/text/StringList.h"

#include <memory>

enum TOpenOption {
    ofReadOnly, ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir, ofShowHelp, ofNoValidate, ofAllowMultiSelect,
    ofExtensionDifferent, ofPathMustExist, ofFileMustExist, ofCreatePrompt, ofShareAware, ofNoReadOnlyReturn,
    ofNoTestFileCreate, ofNoNetworkButton, ofNoLongNames, ofOldStyleDialog, ofNoDereferenceLinks, ofEnableIncludeNotify,
    ofEnableSizing
};
using TOpenOptions = EnumSet<TOpenOption>;

class TOpenDialog : public TCommonDialog {
    std::unique_ptr<TStringList> files_;  // declared first: Files is bound to it

public:
    explicit TOpenDialog(TComponent* owner);
    ~TOpenDialog() override;

    AnsiString FileName;
    // "Text (*.txt)|*.txt|All|*.*"; FilterIndex counts from 1.
    AnsiString Filter;
    int FilterIndex = 1;
    AnsiString InitialDir;
    // Added (after a ".") to a chosen name that has no extension. When it is
    // set, a save dialog adds the extension of the chosen filter entry's
    // first pattern instead, unless that is a wildcard ("*.*").
    AnsiString DefaultExt;
    AnsiString Title;
    TOpenOptions Options{ofHideReadOnly, ofEnableSizing};
    // Every chosen file (several with ofAllowMultiSelect); FileName is the first.
    TStringList* const Files = files_.get();

    bool Execute() override;

protected:
    bool IsSave() const { return save_; }
    bool save_ = false;

private:
    bool RunDialog();
    bool RunScripted();
    // Checks and completes what the script answered; false when a user could
    // not have got that answer.
    bool TakeScriptedAnswer();
    // The extension a chosen name without one gets (FileFilter.h).
    AnsiString ExtensionForNames() const;
};

class TSaveDialog : public TOpenDialog {
public:
    explicit TSaveDialog(TComponent* owner) : TOpenDialog(owner) { save_ = true; }
};
