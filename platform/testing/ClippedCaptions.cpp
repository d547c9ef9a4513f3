#include "platform/testing/ClippedCaptions.h"

#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Form.h"
#include "platform/forms/HeaderControl.h"
#include "platform/forms/ListView.h"
#include "platform/forms/PageControl.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/StringGrid.h"
#include "platform/forms/WidgetHost.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/CanvasImpl.h"
#include "platform/graphics/Font.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>
#include <optional>
#include <typeinfo>

namespace Platform::Testing {
namespace {

using Platform::Forms::ToQt;

// Where a caption shows and what it needs, in its control's pixels.
struct CaptionRoom {
    std::string part;      // "" for the control's own caption, else " panel 2" and the like
    QString text;
    int needed = 0;        // width the text needs, with the margins its control keeps
    int room = 0;          // width the control gives it
    int neededHeight = 0;  // 0: the height is not judged
    int roomHeight = 0;
    QRect area;            // the pixels the text covers, cut to the room
};

// A side long enough for any caption: the text is measured without a limit.
constexpr int kUnbounded = 1 << 16;

// Flags of a text as a button draws it: "&" marks the next character.
constexpr int kMnemonicText = Qt::TextShowMnemonic;

// Blanks after the last character draw nothing: a neighbour may cover them.
QString DrawnPart(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace()) --end;
    return text.left(end);
}

int TextWidth(const QFontMetrics& metrics, const QString& text, int flags = 0) {
    return metrics.size(flags, DrawnPart(text)).width();
}

QRect AlignedArea(const QRect& room, int width, int height, Qt::Alignment alignment) {
    return QStyle::alignedRect(Qt::LeftToRight, alignment, QSize(std::min(width, room.width()), height), room);
}

std::optional<CaptionRoom> LabelRoom(QLabel* label) {
    if (label->text().isEmpty()) return std::nullopt;
    const QFontMetrics metrics = label->fontMetrics();
    const QRect inside = label->contentsRect();
    const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
    const QRect bounds = metrics.boundingRect(
        QRect(0, 0, label->wordWrap() ? inside.width() : kUnbounded, kUnbounded), flags, DrawnPart(label->text()));
    CaptionRoom r;
    r.text = label->text();
    r.needed = bounds.width();
    r.room = inside.width();
    r.neededHeight = bounds.height();
    r.roomHeight = inside.height();
    r.area = AlignedArea(inside, bounds.width(), std::min(bounds.height(), inside.height()), label->alignment());
    return r;
}

std::optional<CaptionRoom> PushButtonRoom(QPushButton* button) {
    if (button->text().isEmpty()) return std::nullopt;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect inside = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QFontMetrics metrics = button->fontMetrics();
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    CaptionRoom r;
    r.text = button->text();
    r.needed = TextWidth(metrics, r.text, kMnemonicText) + icon;
    r.room = inside.width();
    r.area = AlignedArea(inside, r.needed, metrics.height(), Qt::AlignCenter);
    return r;
}

std::optional<CaptionRoom> ToolButtonRoom(QToolButton* button) {
    if (button->text().isEmpty() || button->toolButtonStyle() == Qt::ToolButtonIconOnly) return std::nullopt;
    const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    const QRect inside = button->rect().adjusted(frame, frame, -frame, -frame);
    const QFontMetrics metrics = button->fontMetrics();
    CaptionRoom r;
    r.text = button->text();
    r.needed = TextWidth(metrics, r.text, kMnemonicText);
    r.room = inside.width();
    r.area = AlignedArea(inside, r.needed, metrics.height(), Qt::AlignCenter);
    return r;
}

// A check box's or radio button's text, beside its indicator.
std::optional<CaptionRoom> IndicatorButtonRoom(QAbstractButton* button, QStyle::SubElement contents) {
    if (button->text().isEmpty()) return std::nullopt;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect inside = button->style()->subElementRect(contents, &option, button);
    const QFontMetrics metrics = button->fontMetrics();
    CaptionRoom r;
    r.text = button->text();
    r.needed = TextWidth(metrics, r.text, kMnemonicText);
    r.room = inside.width();
    const Qt::Alignment side = button->layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    r.area = AlignedArea(inside, r.needed, std::min(metrics.height(), inside.height()), side | Qt::AlignVCenter);
    return r;
}

std::optional<CaptionRoom> GroupBoxRoom(QGroupBox* box) {
    if (box->title().isEmpty()) return std::nullopt;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = DrawnPart(box->title());
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.textAlignment = box->alignment();
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    CaptionRoom r;
    r.text = box->title();
    r.needed = label.width();
    // The title keeps the same margin from both sides of the box.
    r.room = box->width() - 2 * std::max(0, label.left());
    r.area = label.intersected(box->rect());
    return r;
}

// A panel's caption is drawn on its face, inside both bevels.
std::optional<CaptionRoom> PanelRoom(TPanel& panel, QWidget* widget) {
    const QString text = widget->property("caption").toString();
    if (text.isEmpty()) return std::nullopt;
    int bevels = 0;
    for (TPanelBevel bevel : {panel.GetBevelOuter(), panel.GetBevelInner()})
        if (bevel != bvNone) ++bevels;
    const QRect face = widget->rect().adjusted(bevels, bevels, -bevels, -bevels);
    const QFontMetrics metrics = widget->fontMetrics();
    CaptionRoom r;
    r.text = text;
    r.needed = TextWidth(metrics, text);
    r.room = face.width();
    r.area = AlignedArea(face, r.needed, std::min(metrics.height(), face.height()), Qt::AlignCenter);
    return r;
}

// Texts a control draws on its own canvas, measured there in its font.
int CanvasTextWidth(TCanvas* canvas, const TFont* font, const AnsiString& text) {
    canvas->Font->Assign(font);
    return canvas->TextWidth(text.TrimRight());
}

CaptionRoom CanvasCaption(std::string part, const AnsiString& text, const TFont& font, int needed, int room) {
    CaptionRoom r;
    r.part = std::move(part);
    r.text = ToQt(text, CharsetCodePage(font.Charset));
    r.needed = needed;
    r.room = room;
    return r;
}

void AddStatusPanels(TStatusBar& bar, std::vector<CaptionRoom>& rooms) {
    const int margin = TStatusBar::TextMargin;
    if (bar.GetSimplePanel()) {
        const AnsiString text = bar.GetSimpleText();
        if (!text.IsEmpty())
            rooms.push_back(CanvasCaption(" simple text", text, *bar.Font,
                                          CanvasTextWidth(bar.Canvas, bar.Font, text), bar.GetClientWidth() - margin));
        return;
    }
    for (int i = 0; i < bar.Panels->Count; ++i) {
        TStatusPanel* panel = bar.Panels[i];
        const AnsiString text = panel->GetText();
        if (text.IsEmpty() || panel->GetStyle() == psOwnerDraw) continue;
        const int width = bar.PanelRect(i).Width();
        const int room = panel->GetAlignment() == taCenter ? width : width - margin;
        rooms.push_back(CanvasCaption(" panel " + std::to_string(i), text, *bar.Font,
                                      CanvasTextWidth(bar.Canvas, bar.Font, text), room));
    }
}

void AddHeaderSections(THeaderControl& header, std::vector<CaptionRoom>& rooms) {
    const int margin = THeaderControl::TextMargin;
    for (int i = 0; i < header.Sections->Count; ++i) {
        THeaderSection* section = header.Sections[i];
        const AnsiString text = section->GetText();
        if (text.IsEmpty()) continue;
        // The text is cut one pixel inside the section's divider.
        const int inside = section->GetWidth() - 1;
        const int room = section->GetAlignment() == taCenter ? inside : inside - margin;
        rooms.push_back(CanvasCaption(" section " + std::to_string(i), text, *header.Font,
                                      CanvasTextWidth(header.Canvas, header.Font, text), room));
    }
}

// The titles in a grid's fixed rows; a column of no width is hidden.
void AddGridTitles(TStringGrid& grid, std::vector<CaptionRoom>& rooms) {
    for (int row = 0; row < grid.GetFixedRows(); ++row) {
        for (int col = 0; col < grid.GetColCount(); ++col) {
            const AnsiString text = grid.Cells[col][row];
            const int width = grid.ColWidths[col];
            if (text.IsEmpty() || width <= 0) continue;
            const int needed = grid.TextColumnWidth(text.TrimRight());
            const std::string place = row == 0 ? "" : " row " + std::to_string(row);
            rooms.push_back(CanvasCaption(" column " + std::to_string(col) + place, text, *grid.Font, needed, width));
        }
    }
}

// A report's column titles, as its header view shows them.
void AddColumnTitles(QWidget* widget, std::vector<CaptionRoom>& rooms) {
    for (QHeaderView* header : widget->findChildren<QHeaderView*>()) {
        if (header->orientation() != Qt::Horizontal || !header->model()) continue;
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const QFontMetrics metrics = header->fontMetrics();
        for (int i = 0; i < header->count(); ++i) {
            const QString text = header->model()->headerData(i, Qt::Horizontal).toString();
            if (text.isEmpty() || header->isSectionHidden(i)) continue;
            CaptionRoom r;
            r.part = " column " + std::to_string(i);
            r.text = text;
            r.needed = TextWidth(metrics, text) + 2 * margin;
            r.room = header->sectionSize(i);
            rooms.push_back(r);
        }
    }
}

// A page control's tabs. Each needs the width that a bar which neither
// elides nor scrolls gives it; it has what is left of the bar from its left
// end on (less the scroll buttons, which show once the tabs overflow), and
// no more than the shown bar gives it when that elides its text.
void AddTabCaptions(QWidget* widget, std::vector<CaptionRoom>& rooms) {
    for (QTabBar* bar : widget->findChildren<QTabBar*>(Qt::FindDirectChildrenOnly)) {
        QTabBar whole;
        whole.setStyle(bar->style());
        whole.setFont(bar->font());
        whole.setShape(bar->shape());
        whole.setDocumentMode(bar->documentMode());
        whole.setExpanding(false);
        whole.setElideMode(Qt::ElideNone);
        whole.setUsesScrollButtons(false);
        for (int i = 0; i < bar->count(); ++i) whole.addTab(bar->tabText(i));
        whole.resize(whole.sizeHint());
        int room = widget->width();
        const bool overflows = whole.sizeHint().width() > room;
        if (overflows && bar->usesScrollButtons())
            room -= 2 * bar->style()->pixelMetric(QStyle::PM_TabBarScrollButtonWidth, nullptr, bar);
        for (int i = 0; i < bar->count(); ++i) {
            const QRect full = whole.tabRect(i);
            CaptionRoom r;
            r.part = " tab " + std::to_string(i);
            r.text = bar->tabText(i);
            r.needed = full.width();
            r.room = std::clamp(room - full.left(), 0, full.width());
            if (bar->isVisible() && bar->elideMode() != Qt::ElideNone)
                r.room = std::min(r.room, bar->tabRect(i).width());
            r.area = QRect(bar->pos() + full.topLeft(), QSize(r.room, full.height()));
            rooms.push_back(r);
        }
    }
}

// A radio group's buttons are widgets of its box, not controls of their own.
void AddGroupItems(QWidget* box, std::vector<CaptionRoom>& rooms) {
    int index = 0;
    for (QRadioButton* button : box->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
        if (std::optional<CaptionRoom> r = IndicatorButtonRoom(button, QStyle::SE_RadioButtonContents)) {
            r->part = " item " + std::to_string(index);
            r->area = QRect();
            rooms.push_back(*r);
        }
        ++index;
    }
}

// The control's own caption, as its kind of widget shows it.
std::optional<CaptionRoom> OwnRoom(TControl& control, QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) return LabelRoom(label);
    if (auto* push = qobject_cast<QPushButton*>(widget)) return PushButtonRoom(push);
    if (auto* tool = qobject_cast<QToolButton*>(widget)) return ToolButtonRoom(tool);
    if (auto* check = qobject_cast<QCheckBox*>(widget))
        return IndicatorButtonRoom(check, QStyle::SE_CheckBoxContents);
    if (auto* radio = qobject_cast<QRadioButton*>(widget))
        return IndicatorButtonRoom(radio, QStyle::SE_RadioButtonContents);
    if (auto* box = qobject_cast<QGroupBox*>(widget)) return GroupBoxRoom(box);
    if (auto* panel = dynamic_cast<TPanel*>(&control)) return PanelRoom(*panel, widget);
    return std::nullopt;
}

// The captions of the control's parts: items, panels, sections and titles.
void AddPartRooms(TControl& control, QWidget* widget, std::vector<CaptionRoom>& rooms) {
    if (qobject_cast<QGroupBox*>(widget)) AddGroupItems(widget, rooms);
    if (dynamic_cast<TPageControl*>(&control)) AddTabCaptions(widget, rooms);
    if (auto* bar = dynamic_cast<TStatusBar*>(&control)) AddStatusPanels(*bar, rooms);
    if (auto* header = dynamic_cast<THeaderControl*>(&control)) AddHeaderSections(*header, rooms);
    if (auto* grid = dynamic_cast<TStringGrid*>(&control)) AddGridTitles(*grid, rooms);
    if (auto* list = dynamic_cast<TListView*>(&control);
        list && list->GetViewStyle() == vsReport && list->GetShowColumnHeaders())
        AddColumnTitles(widget, rooms);
}

std::vector<CaptionRoom> RoomsOf(TControl& control) {
    QWidget* widget = HostOf(control).Widget();
    std::vector<CaptionRoom> rooms;
    if (std::optional<CaptionRoom> own = OwnRoom(control, widget)) rooms.push_back(*own);
    AddPartRooms(control, widget, rooms);
    return rooms;
}

std::string NameOf(const TControl& control) {
    return control.Name.IsEmpty() ? std::string("(unnamed ") + typeid(control).name() + ")" : control.Name.str();
}

// Shown siblings stacked above the control whose box lies over the pixels
// of its caption (in the parent's pixels).
const TControl* CoveringSibling(const TControl& control, const QRect& area) {
    const TWinControl* parent = control.GetParent();
    if (!parent || area.isEmpty()) return nullptr;
    QWidget* client = HostOf(*parent).Client();
    const QObjectList& stack = client->children();
    const auto ownPlace = stack.indexOf(HostOf(control).Outer());
    for (int i = 0; i < parent->GetControlCount(); ++i) {
        const TControl* sibling = parent->GetControl(i);
        if (sibling == &control || !sibling->GetVisible()) continue;
        QWidget* outer = HostOf(*sibling).Outer();
        if (stack.indexOf(outer) < ownPlace) continue;
        if (outer->geometry().intersects(area)) return sibling;
    }
    return nullptr;
}

// Whether the control and every parent up to its form are shown, a page
// counting as shown when the user can turn to it.
bool Showing(const TControl& control) {
    for (const TControl* c = &control; c && !dynamic_cast<const TForm*>(c); c = c->GetParent()) {
        if (const auto* sheet = dynamic_cast<const TTabSheet*>(c)) {
            if (!sheet->GetTabVisible()) return false;
        } else if (!dynamic_cast<const TPage*>(c) && !c->GetVisible()) {
            return false;
        }
    }
    return true;
}

// The width of the parent's area where the control's children show.
QRect ParentArea(const TControl& control) {
    const TWinControl* parent = control.GetParent();
    if (!parent) return {};
    return QRect(QPoint(0, 0), HostOf(*parent).Client()->size());
}

class CaptionWalk {
public:
    std::vector<ClippedCaption> found;

    void Visit(TControl& control) {
        Platform::Forms::EventBridge::ShowFontNow(control);
        for (const CaptionRoom& r : RoomsOf(control)) Judge(control, r);
        if (auto* container = dynamic_cast<TWinControl*>(&control))
            for (int i = 0; i < container->GetControlCount(); ++i) Visit(*container->GetControl(i));
    }

private:
    void Judge(const TControl& control, const CaptionRoom& r) {
        const std::string name = NameOf(control) + r.part;
        const std::string text = r.text.toStdString();
        if (r.needed > r.room) {
            Add(name, text, "needs " + std::to_string(r.needed) + " px, has " + std::to_string(r.room));
            return;
        }
        if (r.neededHeight > r.roomHeight) {
            Add(name, text,
                "needs " + std::to_string(r.neededHeight) + " px of height, has " + std::to_string(r.roomHeight));
            return;
        }
        // Where a hidden control will stand once shown is not known.
        if (r.area.isNull() || !Showing(control)) return;
        const QRect area = r.area.translated(HostOf(control).Outer()->pos());
        const QRect parentArea = ParentArea(control);
        if (!parentArea.isNull() && !parentArea.contains(area)) {
            Add(name, text, "runs past the edge of " + NameOf(*control.GetParent()));
        } else if (const TControl* sibling = CoveringSibling(control, area)) {
            Add(name, text, "covered by " + NameOf(*sibling));
        }
    }

    void Add(const std::string& control, const std::string& text, const std::string& problem) {
        found.push_back(ClippedCaption{control, text, problem});
    }
};

}  // namespace

std::vector<ClippedCaption> ClippedCaptions(TForm& form) {
    // Radio groups make their buttons at the next turn of the event loop.
    QApplication::processEvents();
    CaptionWalk walk;
    for (int i = 0; i < form.GetControlCount(); ++i) walk.Visit(*form.GetControl(i));
    return walk.found;
}

std::string Describe(const TForm& form, const ClippedCaption& clipped) {
    const std::string formName = form.Name.IsEmpty() ? std::string("(unnamed form)") : form.Name.str();
    return formName + "." + clipped.control + " \"" + clipped.text + "\": " + clipped.problem;
}

std::string ClippedCaptionReport(TForm& form) {
    std::string report;
    for (const ClippedCaption& clipped : ClippedCaptions(form)) report += Describe(form, clipped) + "\n";
    return report;
}

std::string ResolvedFamily(const TFont& font) {
    const QFont shown = Platform::Graphics::ToQFont(font, Platform::Graphics::kScreenPixelsPerInch);
    return QFontInfo(shown).family().toStdString();
}

}  // namespace Platform::Testing
