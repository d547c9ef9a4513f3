#include "platform/forms/Buttons.h"

#include "platform/forms/Form.h"
#include "platform/forms/ProgramPictures.h"
#include "platform/forms/WidgetHost.h"

#include <QApplication>
#include <QBitmap>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

using Platform::Forms::MakeHost;
using Platform::Forms::ProgramPicture;
using Platform::Forms::ToQt;

namespace {

// The face of a speed button that is down: a light blue that sets the
// chosen tool apart at a glance, as the class library's lighter down face does.
constexpr QRgb kDownFace = 0xFFA9C8EF;

// A named picture's side on a button, smaller only where the button is.
constexpr int kPictureSide = 24;
constexpr int kPictureMargin = 4;

// The glyph's fields can change at any time (LoadFromFile, drawing on its
// canvas), so the button looks at it before each paint, as it does for the font.
template <class Base>
class GlyphButton : public Base {
public:
    // Set by the control once its glyph exists.
    TBitmap* glyph = nullptr;
    // A program picture shown in place of the glyph, when not empty.
    QString pictureName;

protected:
    void paintEvent(QPaintEvent* event) override {
        if (pictureName.isEmpty()) ShowGlyph();
        else ShowPicture();
        Base::paintEvent(event);
    }

private:
    // Drawn again only when the name or the size it is drawn at changes.
    void ShowPicture() {
        const int side = std::min(kPictureSide, std::min(this->width(), this->height()) - 2 * kPictureMargin);
        if (pictureName == shownName_ && side == shownSide_) return;
        shownName_ = pictureName;
        shownSide_ = side;
        shownKey_ = -1;   // the glyph shows again once the name is cleared
        const QPixmap picture = ProgramPicture(pictureName, side, this->devicePixelRatioF());
        this->setIcon(picture.isNull() ? QIcon() : QIcon(picture));
        this->setIconSize(QSize(side, side));
    }

    void ShowGlyph() {
        shownName_.clear();
        if (!glyph) return;
        const QImage* image = glyph->Image();
        const qint64 key = image->isNull() ? 0 : image->cacheKey();
        if (key == shownKey_) return;
        shownKey_ = key;
        if (image->isNull() || image->width() == 0) {
            this->setIcon(QIcon());
            return;
        }
        QPixmap pixmap = QPixmap::fromImage(*image);
        const QRgb corner = image->pixel(0, image->height() - 1);
        pixmap.setMask(QBitmap::fromImage(image->createMaskFromColor(corner, Qt::MaskInColor)));
        this->setIcon(QIcon(pixmap));
        this->setIconSize(pixmap.size());
    }

    qint64 shownKey_ = 0;
    QString shownName_;
    int shownSide_ = 0;
};

using BitButtonWidget = GlyphButton<QPushButton>;
using SpeedButtonWidget = GlyphButton<QToolButton>;

SpeedButtonWidget* SpeedButtonOf(const TControl& c) { return static_cast<SpeedButtonWidget*>(HostOf(c).Widget()); }

struct KindLook {
    const char* caption;
    TModalResult result;
};

KindLook LookOf(TBitBtnKind kind) {
    switch (kind) {
    case bkOK: return {"OK", mrOk};
    case bkCancel: return {"Cancel", mrCancel};
    case bkHelp: return {"&Help", mrNone};
    case bkYes: return {"&Yes", mrYes};
    case bkNo: return {"&No", mrNo};
    case bkClose: return {"&Close", mrNone};
    case bkAbort: return {"Abort", mrAbort};
    case bkRetry: return {"&Retry", mrRetry};
    case bkIgnore: return {"&Ignore", mrIgnore};
    case bkAll: return {"&All", mrAll};
    default: return {nullptr, mrNone};
    }
}

}  // namespace

// Bitmap button ---------------------------------------------------------------

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner, MakeHost(new BitButtonWidget)) {
    static_cast<BitButtonWidget*>(HostOf(*this).Widget())->glyph = Glyph;
}

void TBitBtn::SetKind(const TBitBtnKind& value) {
    kind_ = value;
    if (value == bkCustom) return;
    const KindLook look = LookOf(value);
    Default = value == bkOK || value == bkYes;
    Cancel = value == bkCancel || value == bkNo;
    ModalResult = look.result;
    SetText(look.caption);
}

void TBitBtn::Click() {
    // A close button closes its form instead of firing its click.
    TForm* form = ParentForm();
    if (kind_ == bkClose && form) form->Close();
    else TButton::Click();
}

// Speed button ----------------------------------------------------------------

TSpeedButton::TSpeedButton(TComponent* owner) : TControl(owner, MakeHost(new SpeedButtonWidget)) {
    SpeedButtonWidget* button = SpeedButtonOf(*this);
    button->glyph = Glyph;
    button->setCheckable(true);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    HostOf(*this).Bridge()->synthesizeClick = false;
    QObject::connect(button, &QToolButton::clicked, button, [this] {
        if (!Destroying()) UserClicked();
    });
}

void TSpeedButton::TextChanged() {
    SpeedButtonOf(*this)->setText(ToQt(text_));
    SpeedButtonOf(*this)->setToolButtonStyle(text_.IsEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
}

std::vector<TSpeedButton*> TSpeedButton::GroupSiblings() const {
    std::vector<TSpeedButton*> list;
    TWinControl* parent = GetParent();
    if (!parent || groupIndex_ == 0) return list;
    for (int i = 0; i < parent->ControlCount; ++i) {
        auto* other = dynamic_cast<TSpeedButton*>(parent->GetControl(i));
        if (other && other != this && other->groupIndex_ == groupIndex_) list.push_back(other);
    }
    return list;
}

void TSpeedButton::SetDown(const bool& value) {
    const bool down = groupIndex_ != 0 && value;
    // The down button of a group that cannot be all up stays down.
    if (down != down_ && (down || allowAllUp_)) {
        down_ = down;
        if (down_)
            for (TSpeedButton* other : GroupSiblings()) {
                other->down_ = false;
                other->ShowState();
            }
    }
    ShowState();
}

void TSpeedButton::UserClicked() {
    if (groupIndex_ != 0) SetDown(!down_);
    else ShowState();
    Click();
}

void TSpeedButton::ShowState() {
    SpeedButtonWidget* button = SpeedButtonOf(*this);
    button->setChecked(down_);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, down_ ? QColor(kDownFace) : QApplication::palette(button).color(QPalette::Button));
    button->setPalette(palette);
}

void TSpeedButton::SetGroupIndex(const int& value) {
    groupIndex_ = value;
    if (value == 0) down_ = false;
    ShowState();
}

void TSpeedButton::SetAllowAllUp(const bool& value) {
    allowAllUp_ = value;
    for (TSpeedButton* other : GroupSiblings()) other->allowAllUp_ = value;
}

void TSpeedButton::SetGlyphName(const AnsiString& value) {
    glyphName_ = value;
    SpeedButtonOf(*this)->pictureName = ToQt(value);
    SpeedButtonOf(*this)->update();
}

void TSpeedButton::SetFlat(const bool& value) {
    flat_ = value;
    SpeedButtonOf(*this)->setAutoRaise(value);
}
