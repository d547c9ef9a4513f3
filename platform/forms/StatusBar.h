#pragma once
// The status bar: a row of panels at the bottom of a form, or one simple text.
// Panels are drawn on the bar's Canvas from the event loop (after a change or
// an expose), never inside the window system's paint; an owner-drawn panel
// runs OnDrawPanel there with the rectangle inside its bevel. Controls can be
// placed on the bar by making it their Parent.
//   StatusBar1->Panels->Items[3]->Text = "X";   StatusBar1->Panels[3]->Width = 150;
#include "platform/forms/BasicControls.h"
#include "platform/forms/Control.h"
#include "platform/graphics/Canvas.h"

#include <memory>
#include <vector>

class TStatusBar;
class TStatusPanels;

enum TStatusPanelStyle { psText, psOwnerDraw };

class TStatusPanel {
public:
    TStatusPanel(TStatusPanels* owner);
    TStatusPanel(const TStatusPanel&) = delete;
    TStatusPanel& operator=(const TStatusPanel&) = delete;

    Property<AnsiString> Text = BindProperty<&TStatusPanel::GetText, &TStatusPanel::SetText>(this);
    Property<int> Width = BindProperty<&TStatusPanel::GetWidth, &TStatusPanel::SetWidth>(this);
    Property<TStatusPanelStyle> Style = BindProperty<&TStatusPanel::GetStyle, &TStatusPanel::SetStyle>(this);
    Property<TAlignment> Alignment = BindProperty<&TStatusPanel::GetAlignment, &TStatusPanel::SetAlignment>(this);
    ReadOnlyProperty<int> Index = BindReadOnly<&TStatusPanel::GetIndex>(this);

    AnsiString GetText() const { return text_; }
    void SetText(const AnsiString& value);
    int GetWidth() const { return width_; }
    void SetWidth(const int& value);
    TStatusPanelStyle GetStyle() const { return style_; }
    void SetStyle(const TStatusPanelStyle& value);
    TAlignment GetAlignment() const { return alignment_; }
    void SetAlignment(const TAlignment& value);
    int GetIndex() const;

private:
    void Changed();
    TStatusPanels* owner_;
    AnsiString text_;
    int width_ = 50;
    TStatusPanelStyle style_ = psText;
    TAlignment alignment_ = taLeftJustify;
};

class TStatusPanels {
public:
    explicit TStatusPanels(TStatusBar* bar) : bar_(bar) {}
    TStatusPanels(const TStatusPanels&) = delete;
    TStatusPanels& operator=(const TStatusPanels&) = delete;

    ReadOnlyProperty<int> Count = BindReadOnly<&TStatusPanels::GetCount>(this);
    // ERangeError outside 0 .. Count - 1.
    IndexedProperty<TStatusPanel*> Items = BindIndexed<&TStatusPanels::GetItem>(this);
    TStatusPanel* operator[](int index) const { return GetItem(index); }

    TStatusPanel* Add();
    void Delete(int index);
    void Clear();
    void BeginUpdate() { ++updating_; }
    void EndUpdate();

    int GetCount() const { return static_cast<int>(items_.size()); }
    TStatusPanel* GetItem(int index) const;
    int IndexOf(const TStatusPanel* panel) const;

    // For the panels: something shown changed.
    void Changed();

private:
    TStatusBar* bar_;
    std::vector<std::unique_ptr<TStatusPanel>> items_;
    int updating_ = 0;
    bool changedWhileUpdating_ = false;
};

using TDrawPanelEvent = std::function<void(TStatusBar* StatusBar, TStatusPanel* Panel, const TRect& Rect)>;

class TStatusBar : public TWinControl {
    // Declared first: the members below are bound to them.
    std::unique_ptr<TCanvas> canvas_;
    std::unique_ptr<TStatusPanels> panels_;

    // `Panels->Items[i]`, `Panels->Count` and `Panels[i]`.
    class PanelsProperty {
    public:
        explicit PanelsProperty(TStatusPanels* panels) : panels_(panels) {}
        TStatusPanels* operator->() const { return panels_; }
        operator TStatusPanels*() const { return panels_; }
        TStatusPanel* operator[](int index) const { return panels_->GetItem(index); }
    private:
        TStatusPanels* panels_;
    };

public:
    explicit TStatusBar(TComponent* owner);
    ~TStatusBar() override;

    TCanvas* const Canvas = canvas_.get();
    PanelsProperty Panels{panels_.get()};
    Property<bool> SimplePanel = BindProperty<&TStatusBar::GetSimplePanel, &TStatusBar::SetSimplePanel>(this);
    Property<AnsiString> SimpleText = BindProperty<&TStatusBar::GetSimpleText, &TStatusBar::SetSimpleText>(this);

    TDrawPanelEvent OnDrawPanel;
    // A panel's text stands this far inside its bevel.
    static constexpr int TextMargin = 2;

    // The rectangle inside the panel's bevel, in the bar's pixels; the last
    // panel reaches the right edge of the bar.
    TRect PanelRect(int index) const;
    // The width of a panel that shows the text whole in the bar's font,
    // bevel, margin and the gap to the next panel included.
    int TextPanelWidth(const AnsiString& text);

    bool GetSimplePanel() const { return simplePanel_; }
    void SetSimplePanel(const bool& value);
    AnsiString GetSimpleText() const { return simpleText_; }
    void SetSimpleText(const AnsiString& value);

    void Invalidate() override;
    void Repaint() override { Invalidate(); }

protected:
    void ColorChanged() override;
    void FontChanged() override;
    virtual void DrawPanel(TStatusPanel* panel, const TRect& rect);

private:
    void DrawPanels();
    void DrawBevel(const TRect& inner);

    bool simplePanel_ = false;
    AnsiString simpleText_;
};
