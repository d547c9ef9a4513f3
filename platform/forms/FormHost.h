#pragma once
// The Qt side of a form: a top-level window (or the window inside an MDI
// sub-window) with an optional menu bar on top and the client area below,
// which holds the controls and, for an MDI frame, the MDI area. Only the
// layer's .cpp files include this header.
#include "platform/forms/WidgetHost.h"

#include <QMdiArea>
#include <QMdiSubWindow>

class TForm;

namespace Platform::Forms {

class FormHost : public WidgetHost {
public:
    FormHost();
    ~FormHost() override;

    bool IsWindow() const override { return true; }
    QWidget* Outer() const override;
    QWidget* Client() const override { return client_; }
    QRect Bounds() const override;
    void SetBounds(const QRect& bounds) override;
    QSize ClientSize() const override;

    // Places the menu bar and the client area inside the window.
    void LayoutClient();

    // The menus put their bar here (null removes it).
    void SetMenuBar(QWidget* bar);
    QWidget* MenuBar() const { return menuBar_; }

    QMdiArea* MdiArea() const { return mdiArea_; }
    void CreateMdiArea(TForm* frame);
    QMdiSubWindow* SubWindow() const { return subWindow_; }
    void BecomeMdiChild(QMdiArea* area, TForm* child);

    // The form goes; its sub-window no longer names it.
    void ForgetForm();
    static TForm* FormOfSubWindow(QMdiSubWindow* sub);
    static TForm* FormOfArea(QMdiArea* area);

private:
    QWidget* client_;
    QPointer<QWidget> menuBar_;
    QPointer<QMdiArea> mdiArea_;
    QPointer<QMdiSubWindow> subWindow_;
};

FormHost& FormHostOf(const TForm& form);

}  // namespace Platform::Forms
