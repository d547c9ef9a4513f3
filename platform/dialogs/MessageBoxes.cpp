#include "platform/dialogs/MessageBoxes.h"

#include "platform/forms/Application.h"
#include "platform/forms/WidgetHost.h"
#include "platform/forms/ModalDriver.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <limits>
#include <vector>

using Platform::Forms::FromQt;
using Platform::Forms::ToQt;

namespace {

struct Choice {
    int answer;
    QMessageBox::StandardButton button;
};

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

QMessageBox::Icon IconOf(UINT flags) {
    switch (flags & 0xF0) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONASTERISK: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// The text as the box shows it: a word wider than half the screen (a query of
// 300 digits) may break anywhere, as the system's box breaks a word at its
// edge, so the box stays within the screen and shows all of it; shorter
// words wrap whole. The breaks are zero-width spaces: nothing of them shows.
QString BreakableText(const QString& text, const QFontMetrics& metrics, int widest) {
    constexpr char16_t kZeroWidthSpace = u'\u200B';
    QString shown;
    shown.reserve(text.size());
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype end = at;
        while (end < text.size() && !text[end].isSpace()) ++end;
        const QString word = text.mid(at, end - at);
        if (metrics.horizontalAdvance(word) <= widest) {
            shown += word;
        } else {
            QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, word);
            qsizetype from = 0;
            while (characters.toNextBoundary() != -1) {
                if (from > 0) shown += QChar(kZeroWidthSpace);
                shown += word.mid(from, characters.position() - from);
                from = characters.position();
            }
        }
        while (end < text.size() && text[end].isSpace()) shown += text[end++];
        at = end;
    }
    return shown;
}

QWidget* OwnerWidget(HWND owner) {
    if (TForm* form = Screen->FormOfHandle(owner)) return HostOf(*form).Widget()->window();
    return QApplication::activeWindow();
}

// What Escape or the window's close box answers.
int EscapeAnswer(const std::vector<Choice>& choices) {
    for (int wanted : {IDCANCEL, IDNO, IDOK})
        for (const Choice& c : choices)
            if (c.answer == wanted) return c.answer;
    return choices.front().answer;
}

int Ask(HWND owner, const AnsiString& text, const AnsiString& caption, const std::vector<Choice>& choices,
        std::size_t defaultIndex, UINT iconFlags) {
    Script::record(caption);
    Script::record(text);
    defaultIndex = std::min(defaultIndex, choices.size() - 1);
    if (Script::Active()) {
        Script::MessageBoxCall call{text, caption, {}, 0, iconFlags & 0xF0, choices[defaultIndex].answer};
        for (const Choice& c : choices) call.offered.push_back(c.answer);
        if (!Script::Play(Script::kMessageBox, AnsiString(), call)) return EscapeAnswer(choices);
        if (std::find(call.offered.begin(), call.offered.end(), call.answer) == call.offered.end()) {
            Script::fail("The message box \"" + text.str() + "\" does not offer the scripted answer " +
                         std::to_string(call.answer));
            return EscapeAnswer(choices);
        }
        return call.answer;
    }
    QMessageBox box(IconOf(iconFlags), ToQt(caption), QString(), QMessageBox::NoButton, OwnerWidget(owner));
    // The system's box shows its text as it is, never as markup.
    box.setTextFormat(Qt::PlainText);
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    const int halfScreen = screen ? screen->availableGeometry().width() / 2 : std::numeric_limits<int>::max();
    box.setText(BreakableText(ToQt(text), box.fontMetrics(), halfScreen));
    std::vector<std::pair<QAbstractButton*, int>> buttons;
    for (const Choice& c : choices) buttons.emplace_back(box.addButton(c.button), c.answer);
    box.setDefaultButton(static_cast<QPushButton*>(buttons[defaultIndex].first));
    const int escape = EscapeAnswer(choices);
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
    const std::size_t defaultIndex = (flags & 0xF00) >> 8;
    // A null caption shows "Error", as the system's box does.
    return Ask(owner, AnsiString(text ? text : ""), AnsiString(caption ? caption : "Error"), choices, defaultIndex,
               flags);
}

int MessageDlg(const AnsiString& message, TMsgDlgType type, TMsgDlgButtons buttons, int) {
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
    if (choices.empty()) choices.push_back({mrOk, QMessageBox::Ok});
    std::size_t defaultIndex = 0;
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (choices[i].answer == mrOk || choices[i].answer == mrYes) { defaultIndex = i; break; }
    const char* caption = DialogCaption(type);
    const AnsiString title = caption ? AnsiString(caption) : Application->Title.get();
    static const UINT kIcons[] = {MB_ICONWARNING, MB_ICONERROR, MB_ICONINFORMATION, MB_ICONQUESTION, 0};
    return Ask(nullptr, message, title, choices, defaultIndex, kIcons[type]);
}

void ShowMessage(const AnsiString& message) {
    Ask(nullptr, message, Application->Title.get(), {{mrOk, QMessageBox::Ok}}, 0, 0);
}

AnsiString InputBox(const AnsiString& caption, const AnsiString& prompt, const AnsiString& defaultText) {
    AnsiString value = defaultText;
    AskText(caption, prompt, value);
    return value;
}

bool InputQuery(const AnsiString& caption, const AnsiString& prompt, AnsiString& value) {
    return AskText(caption, prompt, value);
}
