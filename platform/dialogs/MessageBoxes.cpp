/*
 * Shows message boxes and one-line text prompts, and returns the answer in the numbers the
 * caller's interface uses. MessageBox decodes its flags and MessageDlg its button set into a list
 * of Choice entries, which Ask turns into a Qt box or hands to the test script. AskText does the
 * same for InputBox and InputQuery. Captions and texts are recorded before the script check, so
 * real and scripted runs record alike. EscapeAnswer supplies the result when a box ends without a
 * usable answer.
 */
#include "platform/dialogs/MessageBoxes.h"

#include "platform/dialogs/MessageBoxText.h"
#include "platform/forms/Application.h"
#include "platform/forms/WidgetHost.h"
#include "platform/forms/ModalDriver.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <algorithm>
#include <limits>
#include <vector>

using Platform::Forms::FromQt;
using Platform::Forms::ToQt;

namespace {

// Ties the number the caller gets back to the Qt button that stands for it: an ID value for
// MessageBox, an mr value for MessageDlg.
struct Choice {
    int answer;
    QMessageBox::StandardButton button;
};

// The low four bits of the flags select the button set; a value not listed gives a single OK, so
// the result is never empty. The order matters, because the default button is an index into it.
std::vector<Choice> ChoicesOf(UINT flags) {
    switch (flags & 0xF) {
    case MB_OKCANCEL: return {{IDOK, QMessageBox::Ok}, {IDCANCEL, QMessageBox::Cancel}};
    case MB_ABORTRETRYIGNORE:
        return {{IDABORT, QMessageBox::Abort}, {IDRETRY, QMessageBox::Retry}, {IDIGNORE, QMessageBox::Ignore}};
    case MB_YESNOCANCEL: return {{IDYES, QMessageBox::Yes}, {IDNO, QMessageBox::No}, {IDCANCEL, QMessageBox::Cancel}};
    case MB_YESNO: return {{IDYES, QMessageBox::Yes}, {IDNO, QMessageBox::No}};
    case MB_RETRYCANCEL: return {{IDRETRY, QMessageBox::Retry}, {IDCANCEL, QMessageBox::Cancel}};
    default: return {{IDOK, QMessageBox::Ok}};
    }
}

// The icon sits in the second group of four bits, apart from the button set: MB_YESNO with
// MB_ICONQUESTION is 0x24, of which 0x20 is looked at here.
QMessageBox::Icon IconOf(UINT flags) {
    switch (flags & 0xF0) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONASTERISK: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// The room a box's text has on the screen. A word wider than half the
// screen breaks. The box wraps its text at half the screen, at most 500
// pixels, less its icon and margins. The text takes at most half the
// screen's height: the caption, the buttons and the detail area that a cut
// text brings have the rest, so the box and its buttons stay on the screen.
Platform::Dialogs::BoxRoom RoomOn(const QScreen* screen) {
    constexpr int kWrapAtMost = 500;
    constexpr int kIconAndMargins = 100;
    if (!screen) {
        // A quarter of the largest int, because FitBoxText multiplies the line width by four and
        // would overflow with the full value.
        constexpr int kUnbounded = std::numeric_limits<int>::max() / 4;
        return {kUnbounded, kUnbounded, kUnbounded};
    }
    const QRect room = screen->availableGeometry();
    const int halfWidth = room.width() / 2;
    // An available area of 1920 by 1040 gives 960, 400 and 520. On a very narrow screen the
    // subtraction can reach 0 or less, so the line width is held at 1 or more.
    return {halfWidth, std::max(1, std::min(halfWidth, kWrapAtMost) - kIconAndMargins), room.height() / 2};
}

// A handle that matches no form falls back to the active window, which may be null; the box then
// has no parent.
QWidget* OwnerWidget(HWND owner) {
    if (TForm* form = Screen->FormOfHandle(owner)) return HostOf(*form).Widget()->window();
    return QApplication::activeWindow();
}

// What Escape or the window's close box answers.
int EscapeAnswer(const std::vector<Choice>& choices) {
    // Cancel is preferred to No, and No to OK, whatever their order in the box. Abort, Retry and
    // Ignore match none of them, so the first choice, Abort, is the answer. For MessageDlg this
    // relies on the mr values being equal to the ID values.
    for (int wanted : {IDCANCEL, IDNO, IDOK})
        for (const Choice& c : choices)
            if (c.answer == wanted) return c.answer;
    return choices.front().answer;
}

int Ask(HWND owner, const AnsiString& text, const AnsiString& caption, const std::vector<Choice>& choices,
        std::size_t defaultIndex, UINT iconFlags) {
    Script::record(caption);
    Script::record(text);
    // An index past the end means the last button: the third as default in a Yes/No box gives No.
    // The list must not be empty, or the subtraction wraps around.
    defaultIndex = std::min(defaultIndex, choices.size() - 1);
    if (Script::Active()) {
        // The call starts with the default button's answer, so a script that sets none gives that
        // one.
        Script::MessageBoxCall call{text, caption, {}, 0, iconFlags & 0xF0, choices[defaultIndex].answer};
        for (const Choice& c : choices) call.offered.push_back(c.answer);
        if (!Script::Play(Script::kMessageBox, AnsiString(), call)) return EscapeAnswer(choices);
        // An answer the user could not have clicked fails the test, and the caller still gets a
        // value the box offers.
        if (std::find(call.offered.begin(), call.offered.end(), call.answer) == call.offered.end()) {
            Script::fail("The message box \"" + text.str() + "\" does not offer the scripted answer " +
                         std::to_string(call.answer));
            return EscapeAnswer(choices);
        }
        return call.answer;
    }
    // The box is created without text because fitting the text needs the box's own font and
    // screen.
    QMessageBox box(IconOf(iconFlags), ToQt(caption), QString(), QMessageBox::NoButton, OwnerWidget(owner));
    // A box shows its text as it is, never as markup.
    box.setTextFormat(Qt::PlainText);
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    const QString whole = ToQt(text);
    const Platform::Dialogs::BoxText shown = Platform::Dialogs::FitBoxText(whole, box.font(), RoomOn(screen));
    box.setText(shown.shown);
    // What the box leaves out is there to read (and to copy) in full. The
    // detail area breaks its lines anywhere: a path of thousands of
    // characters has no other place to break, and looking for one in it
    // takes seconds.
    if (shown.cut) {
        box.setDetailedText(whole);
        if (auto* details = box.findChild<QTextEdit*>()) details->setWordWrapMode(QTextOption::WrapAnywhere);
    }
    // Keeps the button objects Qt creates, so that the clicked one can be matched to its answer
    // after exec.
    std::vector<std::pair<QAbstractButton*, int>> buttons;
    for (const Choice& c : choices) buttons.emplace_back(box.addButton(c.button), c.answer);
    box.setDefaultButton(static_cast<QPushButton*>(buttons[defaultIndex].first));
    const int escape = EscapeAnswer(choices);
    // Makes Escape and the close box give the same answer as the fallback below.
    for (auto& [button, answer] : buttons)
        if (answer == escape) box.setEscapeButton(button);
    box.exec();
    for (auto& [button, answer] : buttons)
        if (box.clickedButton() == button) return answer;
    return escape;
}

const char* DialogCaption(TMsgDlgType type) {
    switch (type) {
    case mtWarning: return "Warning";
    case mtError: return "Error";
    case mtInformation: return "Information";
    case mtConfirmation: return "Confirm";
    default: return nullptr;
    }
}

// Writes value only when the user accepts; after a cancel it holds what the caller passed in,
// which InputBox relies on.
bool AskText(const AnsiString& caption, const AnsiString& prompt, AnsiString& value) {
    Script::record(caption);
    Script::record(prompt);
    if (Script::Active()) {
        Script::InputCall call{caption, prompt, value, false};
        if (!Script::Play(Script::kInputBox, AnsiString(), call)) return false;
        if (call.accepted) value = call.value;
        return call.accepted;
    }
    bool ok = false;
    const QString typed = QInputDialog::getText(QApplication::activeWindow(), ToQt(caption), ToQt(prompt),
                                                QLineEdit::Normal, ToQt(value), &ok);
    if (ok) value = FromQt(typed);
    return ok;
}

}  // namespace

int MessageBox(HWND owner, const char* text, const char* caption, UINT flags) {
    const auto choices = ChoicesOf(flags);
    // The third group of four bits holds the default button counted from 0: MB_DEFBUTTON2 is 0x100
    // and gives 1.
    const std::size_t defaultIndex = (flags & 0xF00) >> 8;
    // A box given no caption is captioned "Error".
    return Ask(owner, AnsiString(text ? text : ""), AnsiString(caption ? caption : "Error"), choices, defaultIndex,
               flags);
}

int MessageDlg(const AnsiString& message, TMsgDlgType type, TMsgDlgButtons buttons, int) {
    // The buttons are collected in this table's order, which also decides which default is found
    // first.
    static const std::pair<TMsgDlgBtn, Choice> kAll[] = {
        {mbYes, {mrYes, QMessageBox::Yes}},         {mbNo, {mrNo, QMessageBox::No}},
        {mbOK, {mrOk, QMessageBox::Ok}},            {mbCancel, {mrCancel, QMessageBox::Cancel}},
        {mbAbort, {mrAbort, QMessageBox::Abort}},   {mbRetry, {mrRetry, QMessageBox::Retry}},
        {mbIgnore, {mrIgnore, QMessageBox::Ignore}}, {mbAll, {mrAll, QMessageBox::YesToAll}},
        {mbNoToAll, {mrNoToAll, QMessageBox::NoToAll}}, {mbYesToAll, {mrYesToAll, QMessageBox::YesToAll}},
        {mbHelp, {mrNone, QMessageBox::Help}},
    };
    std::vector<Choice> choices;
    for (const auto& [id, choice] : kAll)
        if (buttons.Contains(id)) choices.push_back(choice);
    // Ask needs at least one choice, so an empty set becomes a single OK.
    if (choices.empty()) choices.push_back({mrOk, QMessageBox::Ok});
    // The first OK or Yes becomes the default: No with OK gives index 1. With neither of them, as
    // in No with Cancel, the first button keeps it.
    std::size_t defaultIndex = 0;
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (choices[i].answer == mrOk || choices[i].answer == mrYes) { defaultIndex = i; break; }
    const char* caption = DialogCaption(type);
    // A type without a caption of its own takes the application's title.
    const AnsiString title = caption ? AnsiString(caption) : Application->Title.get();
    // Indexed by the type's value, so the entries must stay in the order of the TMsgDlgType enum.
    static const UINT kIcons[] = {MB_ICONWARNING, MB_ICONERROR, MB_ICONINFORMATION, MB_ICONQUESTION, 0};
    return Ask(nullptr, message, title, choices, defaultIndex, kIcons[type]);
}

void ShowMessage(const AnsiString& message) {
    Ask(nullptr, message, Application->Title.get(), {{mrOk, QMessageBox::Ok}}, 0, 0);
}

AnsiString InputBox(const AnsiString& caption, const AnsiString& prompt, const AnsiString& defaultText) {
    AnsiString value = defaultText;
    // The result can be ignored: after a cancel, value is still the default text.
    AskText(caption, prompt, value);
    return value;
}

bool InputQuery(const AnsiString& caption, const AnsiString& prompt, AnsiString& value) {
    return AskText(caption, prompt, value);
}
