#pragma once
// Tool bars and the cool bar that holds them. A tool bar lines up its tool
// buttons in the order they were placed on it, wrapping to a new row when
// Wrapable and out of room; a cool bar lines up bands, each showing one
// control, starting a new row at every band with Break set. Aligned left or
// right, a cool bar runs its bands downwards instead.
#include "platform/forms/Control.h"
#include "platform/forms/ImageList.h"

#include <memory>
#include <vector>

enum TToolButtonStyle { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider };

class TToolBar;

// A tool button. A tbsDropDown button with a DropdownMenu shows an arrow that
// opens the menu (its OnPopup first); its face clicks as any button.
class TToolButton : public TControl {
public:
    explicit TToolButton(TComponent* owner);

    Property<int> ImageIndex = BindProperty<&TToolButton::GetImageIndex, &TToolButton::SetImageIndex>(this);
    Property<TToolButtonStyle> Style = BindProperty<&TToolButton::GetStyle, &TToolButton::SetStyle>(this);
    // Pressed in; a tbsCheck button's check. A program change fires nothing.
    Property<bool> Down = BindProperty<&TToolButton::GetDown, &TToolButton::SetDown>(this);
    Property<TPopupMenu*> DropdownMenu = BindProperty<&TToolButton::GetDropdownMenu, &TToolButton::SetDropdownMenu>(this);
    // Checked buttons next to each other with Grouped set release each other.
    bool Grouped = false;

    int GetImageIndex() const { return imageIndex_; }
    void SetImageIndex(const int& value);
    TToolButtonStyle GetStyle() const { return style_; }
    void SetStyle(const TToolButtonStyle& value);
    bool GetDown() const { return down_; }
    void SetDown(const bool& value);
    TPopupMenu* GetDropdownMenu() const { return dropdownMenu_; }
    void SetDropdownMenu(TPopupMenu* const& value);
    void SetParent(TWinControl* const& parent) override;
    void SetVisible(const bool& value) override;
    TToolBar* ToolBar() const;

    // Shows the caption, image and style as the tool bar asks.
    void UpdateLook();

protected:
    void TextChanged() override { UpdateLook(); }

private:
    void UserClicked();
    int imageIndex_ = -1;
    TToolButtonStyle style_ = tbsButton;
    bool down_ = false;
    TPopupMenu* dropdownMenu_ = nullptr;
};

class TToolBar : public TWinControl {
public:
    explicit TToolBar(TComponent* owner);

    Property<TImageList*> Images = BindProperty<&TToolBar::GetImages, &TToolBar::SetImages>(this);
    Property<int> ButtonWidth = BindProperty<&TToolBar::GetButtonWidth, &TToolBar::SetButtonWidth>(this);
    Property<int> ButtonHeight = BindProperty<&TToolBar::GetButtonHeight, &TToolBar::SetButtonHeight>(this);
    Property<bool> ShowCaptions = BindProperty<&TToolBar::GetShowCaptions, &TToolBar::SetShowCaptions>(this);
    Property<bool> Wrapable = BindProperty<&TToolBar::GetWrapable, &TToolBar::SetWrapable>(this);
    ReadOnlyProperty<int> ButtonCount = BindReadOnly<&TToolBar::GetButtonCount>(this);
    IndexedProperty<TToolButton*> Buttons = BindIndexed<&TToolBar::GetButton>(this);
    bool Flat = true;

    TImageList* GetImages() const { return images_; }
    void SetImages(TImageList* const& value);
    int GetButtonWidth() const { return buttonWidth_; }
    void SetButtonWidth(const int& value);
    int GetButtonHeight() const { return buttonHeight_; }
    void SetButtonHeight(const int& value);
    bool GetShowCaptions() const { return showCaptions_; }
    void SetShowCaptions(const bool& value);
    bool GetWrapable() const { return wrapable_; }
    void SetWrapable(const bool& value);
    int GetButtonCount() const;
    TToolButton* GetButton(int index) const;

    void AlignControls() override;
    // Places the buttons; called when one is added, shown or hidden.
    void LayoutButtons();

private:
    TImageList* images_ = nullptr;
    int buttonWidth_ = 23;
    int buttonHeight_ = 22;
    bool showCaptions_ = false;
    bool wrapable_ = true;
    bool laying_ = false;
};

class TCoolBar;

class TCoolBand {
public:
    explicit TCoolBand(TCoolBar* owner) : owner_(owner) {}
    TCoolBand(const TCoolBand&) = delete;
    TCoolBand& operator=(const TCoolBand&) = delete;

    Property<TWinControl*> Control = BindProperty<&TCoolBand::GetControl, &TCoolBand::SetControl>(this);
    Property<bool> Break = BindProperty<&TCoolBand::GetBreak, &TCoolBand::SetBreak>(this);
    Property<int> Width = BindProperty<&TCoolBand::GetWidth, &TCoolBand::SetWidth>(this);
    Property<bool> Visible = BindProperty<&TCoolBand::GetVisible, &TCoolBand::SetVisible>(this);
    AnsiString Text;

    TWinControl* GetControl() const { return control_; }
    void SetControl(TWinControl* const& value);
    bool GetBreak() const { return break_; }
    void SetBreak(const bool& value);
    int GetWidth() const { return width_; }
    void SetWidth(const int& value);
    bool GetVisible() const { return visible_; }
    void SetVisible(const bool& value);
    // Where the band lies in the cool bar (set by the layout).
    TRect BandRect;

private:
    TCoolBar* owner_;
    TWinControl* control_ = nullptr;
    bool break_ = true;
    int width_ = 150;
    bool visible_ = true;
};

class TCoolBands {
public:
    explicit TCoolBands(TCoolBar* owner) : owner_(owner) {}
    TCoolBands(const TCoolBands&) = delete;
    TCoolBands& operator=(const TCoolBands&) = delete;

    ReadOnlyProperty<int> Count = BindReadOnly<&TCoolBands::GetCount>(this);
    IndexedProperty<TCoolBand*> Items = BindIndexed<&TCoolBands::GetItem>(this);
    TCoolBand* operator[](int index) const { return GetItem(index); }

    TCoolBand* Add();
    void Clear();
    int GetCount() const { return static_cast<int>(bands_.size()); }
    TCoolBand* GetItem(int index) const;
    // The band showing a control; null when none does.
    TCoolBand* FindBand(const TControl* control) const;

private:
    TCoolBar* owner_;
    std::vector<std::unique_ptr<TCoolBand>> bands_;
};

class TCoolBar : public TWinControl {
public:
    explicit TCoolBar(TComponent* owner);
    ~TCoolBar() override;

    TCoolBands* const Bands;
    // Fits its height (its width when vertical) to the rows of bands.
    bool AutoSize = true;
    ReadOnlyProperty<bool> Vertical = BindReadOnly<&TCoolBar::GetVertical>(this);

    bool GetVertical() const;
    void AlignControls() override;
    void LayoutBands();

private:
    bool laying_ = false;
};
