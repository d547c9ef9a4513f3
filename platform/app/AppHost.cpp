/*
 * Holds the process's single QApplication in a function-local static and brackets its life.
 * Creation loads Qt's texts and then installs the modal-window key handling, both of which follow
 * the application's construction. Destruction resets the forms first, then removes the translator,
 * then deletes the application.
 */
#include "platform/app/AppHost.h"

#include "platform/forms/Application.h"
#include "platform/forms/ModalReturn.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <memory>

namespace Platform {
namespace {
std::unique_ptr<QApplication>& App() {
    static std::unique_ptr<QApplication> app;
    return app;
}
}  // namespace

void CreateApplicationObject(int& argc, char** argv) {
    // An instance made elsewhere is left alone: App() stays empty, so DestroyApplicationObject
    // does not delete it.
    if (App() || QApplication::instance()) return;
    // Every form's design geometry and every drawing is in 96-DPI pixels,
    // never scaled.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
    App() = std::make_unique<QApplication>(argc, argv);
    LoadQtTranslations();
    Platform::Forms::ReturnKeysAfterModalWindows();
}

bool HasApplicationObject() { return QApplication::instance() != nullptr; }

void DestroyApplicationObject() {
    // Forms are windows: they go while the window system is still there.
    if (App()) Application->Reset();
    UnloadQtTranslations();
    App().reset();
}

void ProcessPendingEvents() {
    if (!QCoreApplication::instance()) return;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Qt's processEvents leaves deferred deletes aside, so they are flushed here explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int RunPlaceholderWindow(const char* title) {
    QMainWindow window;
    window.setWindowTitle(QString::fromUtf8(title));
    auto* label = new QLabel(QString::fromUtf8(title), &window);
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}

}  // namespace Platform
