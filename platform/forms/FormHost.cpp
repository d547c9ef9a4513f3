/*
 * Builds and arranges the Qt widgets behind a form: a window holding a client widget below an
 * optional menu bar. Once BecomeMdiChild has wrapped that window in a sub-window, Outer() answers
 * the sub-window, so bounds are read and set there while LayoutClient still measures the inner
 * window. Areas and sub-windows carry their form as a void pointer in a dynamic property, which
 * the static lookups read back.
 */
#include "platform/forms/FormHost.h"

#include "platform/forms/Form.h"

#include <QVariant>

namespace Platform::Forms {
namespace {
constexpr const char* kFormProperty = "wqForm";
}

FormHost::FormHost() : WidgetHost(new QWidget(nullptr, Qt::Window)), client_(new QWidget(Widget())) {
    Widget()->setAttribute(Qt::WA_DeleteOnClose, false);
    Widget()->resize(320, 240);
    LayoutClient();
}

FormHost::~FormHost() {
    // The sub-window owns the window once the form is an MDI child.
    if (subWindow_) delete subWindow_.data();
}

QWidget* FormHost::Outer() const {
    if (subWindow_) return subWindow_;
    return Widget();
}

QRect FormHost::Bounds() const { return Outer()->geometry(); }

void FormHost::SetBounds(const QRect& bounds) {
    Outer()->setGeometry(bounds);
    // The inner window is fitted at once, because LayoutClient measures it and not the sub-window.
    if (subWindow_) Widget()->setGeometry(subWindow_->contentsRect());
    LayoutClient();
}

QSize FormHost::ClientSize() const { return client_->size(); }

void FormHost::LayoutClient() {
    const QSize size = Widget()->size();
    int top = 0;
    if (menuBar_ && !menuBar_->isHidden()) {
        // A bar that reports no height for the width falls back to its size hint. With a 320 by
        // 240 window and a bar 22 high, the client gets y 22 and height 218.
        const int h = menuBar_->heightForWidth(size.width()) > 0 ? menuBar_->heightForWidth(size.width())
                                                                 : menuBar_->sizeHint().height();
        menuBar_->setGeometry(0, 0, size.width(), h);
        top = h;
    }
    client_->setGeometry(0, top, size.width(), std::max(0, size.height() - top));
}

void FormHost::SetMenuBar(QWidget* bar) {
    if (menuBar_ == bar) return;
    if (bar) {
        bar->setParent(Widget());
        bar->show();
    }
    menuBar_ = bar;
    LayoutClient();
}

void FormHost::CreateMdiArea(TForm* frame) {
    if (mdiArea_) return;
    mdiArea_ = new QMdiArea(client_);
    mdiArea_->setProperty(kFormProperty, QVariant::fromValue(static_cast<void*>(frame)));
    mdiArea_->show();
}

void FormHost::BecomeMdiChild(QMdiArea* area, TForm* child) {
    if (subWindow_) return;
    // Read before embedding, which may resize the window.
    const QSize size = Widget()->size();
    auto* sub = new QMdiSubWindow;
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    sub->setProperty(kFormProperty, QVariant::fromValue(static_cast<void*>(child)));
    sub->setWidget(Widget());
    area->addSubWindow(sub);
    sub->hide();
    subWindow_ = sub;
    Watch(sub);
    sub->resize(size);
}

void FormHost::ForgetForm() {
    // After this FormOfSubWindow answers null for a sub-window that outlives its form, not a
    // dangling pointer.
    if (subWindow_) subWindow_->setProperty(kFormProperty, QVariant::fromValue(static_cast<void*>(nullptr)));
}

TForm* FormHost::FormOfSubWindow(QMdiSubWindow* sub) {
    if (!sub) return nullptr;
    return static_cast<TForm*>(sub->property(kFormProperty).value<void*>());
}

TForm* FormHost::FormOfArea(QMdiArea* area) {
    if (!area) return nullptr;
    return static_cast<TForm*>(area->property(kFormProperty).value<void*>());
}

FormHost& FormHostOf(const TForm& form) { return static_cast<FormHost&>(HostOf(form)); }

}  // namespace Platform::Forms
