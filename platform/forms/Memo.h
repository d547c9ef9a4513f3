#pragma once
// A text box of several lines. Lines is the text as a string list: a
// program change of Lines or Text shows at once and fires OnChange, as does
// the user's typing (which rewrites Lines).
#include "platform/forms/Control.h"
#include "platform/system/text/StringList.h"

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TMemo : public TWinControl {
public:
    explicit TMemo(TComponent* owner);
    ~TMemo() override;

    TStringList* const Lines;
    Property<bool> ReadOnly = BindProperty<&TMemo::GetReadOnly, &TMemo::SetReadOnly>(this);
    Property<bool> WordWrap = BindProperty<&TMemo::GetWordWrap, &TMemo::SetWordWrap>(this);
    Property<TScrollStyle> ScrollBars = BindProperty<&TMemo::GetScrollBars, &TMemo::SetScrollBars>(this);
    bool Modified = false;
    // Enter makes a new line instead of clicking the form's default button.
    bool WantReturns = true;

    TNotifyEvent OnChange;

    void Clear() { Lines->Clear(); }
    void SelectAll();

    // The lines joined with CR LF, without one after the last line.
    AnsiString GetText() const override;
    void SetText(const AnsiString& value) override;
    bool GetReadOnly() const { return readOnly_; }
    void SetReadOnly(const bool& value);
    bool GetWordWrap() const { return wordWrap_; }
    void SetWordWrap(const bool& value);
    TScrollStyle GetScrollBars() const { return scrollBars_; }
    void SetScrollBars(const TScrollStyle& value);
    bool WantsReturnKey() const override { return WantReturns; }

protected:
    void ColorChanged() override;

private:
    void LinesChanged(TStringList::Change change, int index);
    void ShowLines();
    // Shows the lines from appendFrom_ on after those already shown.
    void ShowAppendedLines();
    void UserEdited();
    void Change();

    bool readOnly_ = false;
    bool wordWrap_ = true;
    TScrollStyle scrollBars_ = ssNone;
    bool showing_ = false;
    int appendFrom_ = -1;    // the first line added at the end and not yet shown
};
