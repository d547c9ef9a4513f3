#pragma once
// The basic controls: label, edit, button and panel. Further controls follow
// the same pattern (see Control.h).
#include "platform/forms/Control.h"
#include "platform/forms/ModalResult.h"

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TPanelBevel { bvNone, bvLowered, bvRaised, bvSpace };

class TLabel : public TControl {
public:
    explicit TLabel(TComponent* owner);

    Property<bool> AutoSize = BindProperty<&TLabel::GetAutoSize, &TLabel::SetAutoSize>(this);
    Property<TAlignment> Alignment = BindProperty<&TLabel::GetAlignment, &TLabel::SetAlignment>(this);
    Property<bool> WordWrap = BindProperty<&TLabel::GetWordWrap, &TLabel::SetWordWrap>(this);

    bool GetAutoSize() const { return autoSize_; }
    void SetAutoSize(const bool& value);
    TAlignment GetAlignment() const { return alignment_; }
    void SetAlignment(const TAlignment& value);
    bool GetWordWrap() const { return wordWrap_; }
    void SetWordWrap(const bool& value);

protected:
    void TextChanged() override;
    void FontChanged() override;

private:
    void AdjustSize();
    bool autoSize_ = true;
    bool wordWrap_ = false;
    TAlignment alignment_ = taLeftJustify;
};

class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* owner);

    // In bytes of the current code page, as the class library counts; 0 is
    // no limit. It limits typing only, not a text the program sets.
    Property<int> MaxLength = BindProperty<&TEdit::GetMaxLength, &TEdit::SetMaxLength>(this);
    Property<bool> ReadOnly = BindProperty<&TEdit::GetReadOnly, &TEdit::SetReadOnly>(this);
    // The caret, in bytes of the text before it; setting it clears the selection.
    Property<int> SelStart = BindProperty<&TEdit::GetSelStart, &TEdit::SetSelStart>(this);
    bool Modified = false;

    // Fired by every change of the text, by the user or by the program.
    TNotifyEvent OnChange;

    void SelectAll();
    void Clear() { SetText(AnsiString()); }

    AnsiString GetText() const override { return text_; }
    void SetText(const AnsiString& value) override;
    int GetMaxLength() const { return maxLength_; }
    void SetMaxLength(const int& value) { maxLength_ = value < 0 ? 0 : value; }
    bool GetReadOnly() const;
    void SetReadOnly(const bool& value);
    int GetSelStart() const;
    void SetSelStart(const int& value);

protected:
    // For edits that filter typing (a masked edit): the widget is a QLineEdit.
    TEdit(TComponent* owner, Platform::Forms::WidgetHost* host);
    virtual void Change();
    void ColorChanged() override;

private:
    void UserEdited();
    int maxLength_ = 0;
    bool settingText_ = false;
};

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* owner);

    bool Default = false;                 // Enter clicks it
    bool Cancel = false;                  // Escape clicks it
    TModalResult ModalResult = mrNone;    // given to the form when clicked

    // Sets the form's ModalResult to this button's, then fires OnClick.
    void Click() override;

protected:
    // For buttons that draw more (a bitmap button): the widget is a QPushButton.
    TButton(TComponent* owner, Platform::Forms::WidgetHost* host);
    void TextChanged() override;
};

class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* owner);

    // Each bevel is one pixel: the outer one at the edge, the inner one inside it.
    Property<TPanelBevel> BevelOuter = BindProperty<&TPanel::GetBevelOuter, &TPanel::SetBevelOuter>(this);
    Property<TPanelBevel> BevelInner = BindProperty<&TPanel::GetBevelInner, &TPanel::SetBevelInner>(this);
    Property<TAlignment> Alignment = BindProperty<&TPanel::GetAlignment, &TPanel::SetAlignment>(this);

    TPanelBevel GetBevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(const TPanelBevel& value);
    TPanelBevel GetBevelInner() const { return bevelInner_; }
    void SetBevelInner(const TPanelBevel& value);
    TAlignment GetAlignment() const { return alignment_; }
    void SetAlignment(const TAlignment& value);

protected:
    void TextChanged() override;
    void FontChanged() override;

private:
    TPanelBevel bevelOuter_ = bvRaised;
    TPanelBevel bevelInner_ = bvNone;
    TAlignment alignment_ = taCenter;
};
