#pragma once
// The header control: a row of sections, each a caption over a column.
// Auto-sized sections share the width that the others leave, so the row
// always spans the control. Sections are drawn on the control's Canvas from
// the event loop, as the status bar's panels are.
//   HeadCont1->Sections->Add()->Width = 100;  HeadCont1->Sections[1]->Text = "X";
#include "platform/forms/BasicControls.h"
#include "platform/forms/Control.h"
#include "platform/graphics/Canvas.h"

#include <memory>
#include <vector>

class THeaderControl;
class THeaderSections;

enum THeaderStyle { hsButtons, hsFlat };

class THeaderSection {
public:
    explicit THeaderSection(THeaderSections* owner);
    THeaderSection(const THeaderSection&) = delete;
    THeaderSection& operator=(const THeaderSection&) = delete;

    Property<AnsiString> Text = BindProperty<&THeaderSection::GetText, &THeaderSection::SetText>(this);
    // The width shown; an auto-sized section's follows the control's width.
    Property<int> Width = BindProperty<&THeaderSection::GetWidth, &THeaderSection::SetWidth>(this);
    Property<TAlignment> Alignment =
        BindProperty<&THeaderSection::GetAlignment, &THeaderSection::SetAlignment>(this);
    Property<bool> AutoSize = BindProperty<&THeaderSection::GetAutoSize, &THeaderSection::SetAutoSize>(this);
    ReadOnlyProperty<int> Index = BindReadOnly<&THeaderSection::GetIndex>(this);
    ReadOnlyProperty<int> Left = BindReadOnly<&THeaderSection::GetLeft>(this);

    AnsiString GetText() const { return text_; }
    void SetText(const AnsiString& value);
    int GetWidth() const;
    void SetWidth(const int& value);
    TAlignment GetAlignment() const { return alignment_; }
    void SetAlignment(const TAlignment& value);
    bool GetAutoSize() const { return autoSize_; }
    void SetAutoSize(const bool& value);
    int GetIndex() const;
    int GetLeft() const;

private:
    friend class THeaderSections;
    THeaderSections* owner_;
    AnsiString text_;
    int width_ = 50;
    TAlignment alignment_ = taLeftJustify;
    bool autoSize_ = false;
};

class THeaderSections {
public:
    explicit THeaderSections(THeaderControl* header) : header_(header) {}
    THeaderSections(const THeaderSections&) = delete;
    THeaderSections& operator=(const THeaderSections&) = delete;

    ReadOnlyProperty<int> Count = BindReadOnly<&THeaderSections::GetCount>(this);
    // ERangeError outside 0 .. Count - 1.
    IndexedProperty<THeaderSection*> Items = BindIndexed<&THeaderSections::GetItem>(this);
    THeaderSection* operator[](int index) const { return GetItem(index); }

    THeaderSection* Add();
    void Delete(int index);
    void Clear();

    int GetCount() const { return static_cast<int>(items_.size()); }
    THeaderSection* GetItem(int index) const;
    int IndexOf(const THeaderSection* section) const;

    // For the sections: something shown changed.
    void Changed();
    // An auto-sized section's share of what the others leave of the width.
    int AutoWidth(const THeaderSection* section) const;

private:
    THeaderControl* header_;
    std::vector<std::unique_ptr<THeaderSection>> items_;
};

class THeaderControl : public TWinControl {
    // Declared first: the members below are bound to them.
    std::unique_ptr<TCanvas> canvas_;
    std::unique_ptr<THeaderSections> sections_;

    // `Sections->Items[i]`, `Sections->Count` and `Sections[i]`.
    class SectionsProperty {
    public:
        explicit SectionsProperty(THeaderSections* sections) : sections_(sections) {}
        THeaderSections* operator->() const { return sections_; }
        operator THeaderSections*() const { return sections_; }
        THeaderSection* operator[](int index) const { return sections_->GetItem(index); }
    private:
        THeaderSections* sections_;
    };

public:
    explicit THeaderControl(TComponent* owner);
    ~THeaderControl() override;

    TCanvas* const Canvas = canvas_.get();
    SectionsProperty Sections{sections_.get()};
    // A section's text stands this far inside its edge.
    static constexpr int TextMargin = 4;
    Property<THeaderStyle> Style = BindProperty<&THeaderControl::GetStyle, &THeaderControl::SetStyle>(this);

    THeaderStyle GetStyle() const { return style_; }
    void SetStyle(const THeaderStyle& value);

    void Invalidate() override;
    void Repaint() override { Invalidate(); }

protected:
    void Resize() override;
    void ColorChanged() override;
    void FontChanged() override;

private:
    void DrawSections();
    THeaderStyle style_ = hsButtons;
};
