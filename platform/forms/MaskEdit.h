#pragma once
// An edit whose text follows an edit mask (EditMask.h), such as the digit
// fields "999999;1; ".
//
// With a mask, the text always holds every place: unfilled places read back
// as the blank ("12    "). Typing overwrites the place at the cursor and is
// refused where the character does not fit or no place is left; Backspace
// and Delete blank places; a paste is typed character by character. A text
// set by the program is fitted to the mask (EditMask::Fit) and fires
// OnChange as typing does; so does a change of the mask that changes the
// text. Focus that does not come from a mouse click selects the whole text,
// so that typing replaces it. Without a mask it is a plain edit.
#include "platform/forms/BasicControls.h"
#include "platform/forms/EditMask.h"

class TMaskEdit : public TEdit {
public:
    explicit TMaskEdit(TComponent* owner);

    // Throws EInvalidEditMask (EditMask.h) for a mask it does not provide.
    Property<AnsiString> EditMask = BindProperty<&TMaskEdit::GetEditMask, &TMaskEdit::SetEditMask>(this);

    AnsiString GetEditMask() const { return editMask_; }
    void SetEditMask(const AnsiString& value);
    void SetText(const AnsiString& value) override;

private:
    AnsiString editMask_;
    Platform::Forms::EditMask mask_;
};
