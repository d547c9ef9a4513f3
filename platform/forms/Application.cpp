/*
 * Runs the program's message loop and keeps the live forms, the cursor and the reported screen
 * size. The first form created becomes the main form, and Run ends when that form goes or
 * Terminate is called. A released form is not freed at once: ScheduleRelease queues it, and the
 * queue is emptied by a zero timer or after a round of event handling. FormGone takes a dying form
 * out of that queue, so both ways of ending a form can meet without freeing it twice.
 */
#include "platform/forms/Application.h"

#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/FormHost.h"
#include "platform/forms/KeyQueue.h"
#include "platform/system/types/SysErrors.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QImage>
#include <QPixmap>
#include <QProxyStyle>
#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace {
// The screen is made first so that it outlives the application's forms.
TScreen theScreen;
// The destructor can call Reset, which writes to Screen, so this object must stay declared after
// the screen.
TApplication theApplication;

// Hints wait the application's HintPause before they show.
class HintPauseStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        // Read at each query, so a new HintPause works without installing the style again.
        if (hint == SH_ToolTip_WakeUpDelay) return theApplication.HintPause;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};
}  // namespace

TApplication* Application = &theApplication;
TScreen* Screen = &theScreen;

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication() {
    // Forms left at exit would outlive the window system.
    if (QCoreApplication::instance()) Reset();
}

void TApplication::SetTitle(const AnsiString& value) {
    // The title names the program, as on a task bar button. Qt's display name
    // would be added to every window caption, so it is not set.
    title_ = value;
}

AnsiString TApplication::GetExeName() const {
    // Qt knows the file path only once its application object exists; before that the name is
    // empty.
    if (!QCoreApplication::instance()) return {};
    return Platform::Forms::FromQt(QCoreApplication::applicationFilePath());
}

void TApplication::FormCreated(TForm* form) {
    // Later forms do not replace the main form. Once FormGone has cleared it, the next form
    // created takes its place.
    if (!mainForm_ && form) mainForm_ = form;
}

void TApplication::Run() {
    // A Terminate during start-up, for example while forms are created, ends the program before a
    // form shows.
    if (terminated_) return;
    running_ = true;
    // QApplication owns the style it is given. The check keeps a second Run from installing
    // another one.
    if (!dynamic_cast<HintPauseStyle*>(QApplication::style())) QApplication::setStyle(new HintPauseStyle);
    if (mainForm_) {
        mainForm_->Show();
        // The main form's own window state (wsMaximized) is kept by Show.
    }
    QEventLoop loop;
    // The wait blocks until an event comes, so the conditions are tested again only after one.
    // FormGone makes mainForm_ null, which ends the loop.
    while (!terminated_ && mainForm_) {
        loop.processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
        FreeReleasedForms();
    }
    running_ = false;
}

void TApplication::Terminate() {
    terminated_ = true;
    // Wake the loop so that it sees the request.
    if (QCoreApplication::instance()) QTimer::singleShot(0, QCoreApplication::instance(), [] {});
}

void TApplication::ProcessMessages() {
    // Until the queue is empty, including what handling posted meanwhile;
    // bounded, so that a handler that always posts again cannot hang it.
    QEventLoop loop;
    for (int round = 0; round < 64; ++round) {
        const bool handled = loop.processEvents(QEventLoop::AllEvents);
        // processEvents alone can leave objects marked with deleteLater waiting, so their delete
        // events are sent here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Noted before the list is emptied, because freeing forms can post new events that need
        // another round.
        const bool released = !released_.empty();
        FreeReleasedForms();
        if (!handled && !released) break;
    }
}

void TApplication::HandleMessage() {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    FreeReleasedForms();
}

void TApplication::ShowException(const std::exception& e) {
    AnsiString text = e.what();
    // AnsiString counts from 1, so the index Length() is the last character. "Disk full" becomes
    // "Disk full.", and an empty text is left alone.
    if (!text.IsEmpty() && text[text.Length()] != '.') text += ".";
    MessageBox(text.c_str(), title_.c_str(), MB_OK | MB_ICONSTOP);
}

void TApplication::HandleException(TObject* sender) {
    try {
        // Throws the current exception again to learn its type. Outside a catch block there is
        // none, and the program would terminate.
        throw;
    } catch (const std::exception& e) {
        if (OnException) OnException(sender, e);
        else ShowException(e);
    } catch (...) {
        // Something thrown that is not a std::exception cannot be passed to OnException, so it
        // goes straight to the standard box.
        ShowException(std::runtime_error("Unknown exception"));
    }
}

int TApplication::MessageBox(const char* text, const char* caption, unsigned flags) {
    HWND owner = mainForm_ ? mainForm_->GetHandle() : nullptr;
    return ::MessageBox(owner, text, caption, flags);
}

void TApplication::Minimize() {
    if (mainForm_) mainForm_->WindowState = wsMinimized;
}

void TApplication::Restore() {
    // Only a minimized form changes, so a maximized one is not shrunk.
    if (mainForm_ && mainForm_->WindowState == wsMinimized) mainForm_->WindowState = wsNormal;
}

void TApplication::BringToFront() {
    if (mainForm_) mainForm_->BringToFront();
}

void TApplication::ScheduleRelease(TForm* form) {
    // A form released twice is queued once; a second entry would free it again.
    if (std::find(released_.begin(), released_.end(), form) != released_.end()) return;
    released_.push_back(form);
    // The timer frees the form even when another event loop is running. If the queue was emptied
    // before it fires, the call finds nothing to do.
    QTimer::singleShot(0, QCoreApplication::instance(), [this] {
        Platform::Forms::Guarded(this, [this] { FreeReleasedForms(); });
    });
}

void TApplication::FreeReleasedForms() {
    while (!released_.empty()) {
        // The form leaves the list before Free, and the front is read anew each time, because a
        // form's destruction can change the list through FormGone.
        TForm* form = released_.front();
        released_.erase(released_.begin());
        form->Free();
    }
}

void TApplication::FormGone(TForm* form) {
    released_.erase(std::remove(released_.begin(), released_.end(), form), released_.end());
    if (form == mainForm_) mainForm_ = nullptr;
}

void TApplication::Reset() {
    FreeReleasedForms();
    DestroyComponents();
    Platform::Forms::StopDroppingInput();
    mainForm_ = nullptr;
    // Without this, a later Run would return at once.
    terminated_ = false;
    Screen->Cursor = crDefault;
    Screen->SetSizeForTests(0, 0);
}

TScreen::TScreen() : TComponent(nullptr) {}

void TScreen::SetCursor(const TCursor& value) {
    if (value == cursor_) return;
    cursor_ = value;
    // The value is already stored, so reading Cursor works even before Qt has started.
    if (!QGuiApplication::instance()) return;
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    // Qt stacks override cursors. The loop above empties the stack, so at most one is set here,
    // and crDefault leaves none.
    if (value != crDefault) QGuiApplication::setOverrideCursor(Platform::Forms::CursorOf(value));
}

void TScreen::SetSizeForTests(int width, int height) {
    testWidth_ = width;
    testHeight_ = height;
}

int TScreen::GetWidth() const {
    // Width and height are tested separately: a test size of 800 by 0 gives 800 and the real
    // height.
    if (testWidth_ > 0) return testWidth_;
    QScreen* s = QGuiApplication::instance() ? QGuiApplication::primaryScreen() : nullptr;
    return s ? s->geometry().width() : 0;
}

int TScreen::GetHeight() const {
    if (testHeight_ > 0) return testHeight_;
    QScreen* s = QGuiApplication::instance() ? QGuiApplication::primaryScreen() : nullptr;
    return s ? s->geometry().height() : 0;
}

TForm* TScreen::GetForm(int index) const {
    if (index < 0 || index >= GetFormCount())
        throw ERangeError("List index out of bounds (" + std::to_string(index) + ")");
    return forms_[static_cast<std::size_t>(index)];
}

TForm* TScreen::GetActiveForm() const {
    QWidget* active = QApplication::activeWindow();
    if (!active) return nullptr;
    // The active window can be the form's own widget or its outer one. A window that belongs to no
    // form gives null.
    for (TForm* f : forms_)
        if (HostOf(*f).Widget() == active || HostOf(*f).Outer() == active) return f;
    return nullptr;
}

TWinControl* TScreen::GetActiveControl() const {
    TForm* f = GetActiveForm();
    return f ? f->GetActiveControl() : nullptr;
}

void TScreen::DefineCursor(TCursor id, const std::vector<std::string>& rows, int hotX, int hotY) {
    if (id <= 0) throw Exception("Only positive cursor ids are the program's own");
    int width = 0;
    // Rows may differ in length. "X" and "XoX" make an image 3 wide and 2 high, with the last two
    // pixels of the first row see-through. No rows at all still give one transparent pixel.
    for (const std::string& row : rows) width = std::max(width, static_cast<int>(row.size()));
    QImage image(std::max(width, 1), std::max(static_cast<int>(rows.size()), 1), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
            const char c = rows[y][x];
            if (c == 'X') image.setPixel(x, y, qRgb(0, 0, 0));
            else if (c == 'o') image.setPixel(x, y, qRgb(255, 255, 255));
        }
    Platform::Forms::RegisterCursor(id, QCursor(QPixmap::fromImage(image), hotX, hotY));
    // Defining an id again adds a second entry, which does not matter to the search in HasCursor.
    defined_.push_back(id);
    // A cursor in use takes the new picture.
    if (cursor_ == id && QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(Platform::Forms::CursorOf(id));
}

bool TScreen::HasCursor(TCursor id) const {
    // Zero and negative ids count as present without a search, as DefineCursor refuses them.
    return id <= 0 || std::find(defined_.begin(), defined_.end(), id) != defined_.end();
}

void TScreen::AddForm(TForm* form) { forms_.push_back(form); }

void TScreen::RemoveForm(TForm* form) { forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end()); }

TForm* TScreen::FormOfHandle(HWND handle) const {
    // The handle is only compared, never followed, so it need not belong to a form that still
    // exists.
    for (TForm* f : forms_)
        if (f->GetHandle() == handle) return f;
    return nullptr;
}
