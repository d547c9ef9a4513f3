#pragma once
// Buttons with a picture: the bitmap button of dialogs and the speed buttons
// of tool bars.
#include "platform/forms/BasicControls.h"
#include "platform/forms/Control.h"
#include "platform/graphics/Bitmap.h"

#include <memory>

enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };

// A push button whose Kind gives a caption, a modal result and the default
// or cancel role, as the class library's kinds do.
class TBitBtn : public TButton {
    std::unique_ptr<TBitmap> glyph_ = std::make_unique<TBitmap>();   // first: Glyph is bound to it

public:
    explicit TBitBtn(TComponent* owner);

    Property<TBitBtnKind> Kind = BindProperty<&TBitBtn::GetKind, &TBitBtn::SetKind>(this);
    // Drawn left of the caption; the bottom-left pixel's colour is see-through.
    TBitmap* const Glyph = glyph_.get();

    TBitBtnKind GetKind() const { return kind_; }
    void SetKind(const TBitBtnKind& value);

    // bkClose closes the form; the others act as a button.
    void Click() override;

private:
    TBitBtnKind kind_ = bkCustom;
};

// A flat tool-bar button. Buttons of one parent that share a GroupIndex other
// than 0 stay down one at a time; with AllowAllUp the down one can be
// clicked up. A button of group 0 never stays down.
class TSpeedButton : public TControl {
    std::unique_ptr<TBitmap> glyph_ = std::make_unique<TBitmap>();

public:
    explicit TSpeedButton(TComponent* owner);

    Property<bool> Down = BindProperty<&TSpeedButton::GetDown, &TSpeedButton::SetDown>(this);
    Property<int> GroupIndex = BindProperty<&TSpeedButton::GetGroupIndex, &TSpeedButton::SetGroupIndex>(this);
    // Shared by the group: setting it on one button sets it on all.
    Property<bool> AllowAllUp = BindProperty<&TSpeedButton::GetAllowAllUp, &TSpeedButton::SetAllowAllUp>(this);
    Property<bool> Flat = BindProperty<&TSpeedButton::GetFlat, &TSpeedButton::SetFlat>(this);
    TBitmap* const Glyph = glyph_.get();
    // One of the program's own pictures by name ("zoom-in"), drawn sharp at
    // the button's size in place of Glyph; "" shows Glyph, and a name the
    // program holds no picture of shows none.
    Property<AnsiString> GlyphName = BindProperty<&TSpeedButton::GetGlyphName, &TSpeedButton::SetGlyphName>(this);

    bool GetDown() const { return down_; }
    // A program change moves the group but fires no click.
    void SetDown(const bool& value);
    int GetGroupIndex() const { return groupIndex_; }
    void SetGroupIndex(const int& value);
    bool GetAllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(const bool& value);
    bool GetFlat() const { return flat_; }
    void SetFlat(const bool& value);
    AnsiString GetGlyphName() const { return glyphName_; }
    void SetGlyphName(const AnsiString& value);

protected:
    void TextChanged() override;

private:
    void UserClicked();
    void ShowState();
    // The other buttons of this one's group under the same parent.
    std::vector<TSpeedButton*> GroupSiblings() const;

    bool down_ = false;
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
    bool flat_ = false;
    AnsiString glyphName_;
};
