/*
 * Runs the find and replace dialogs as windows that stay open while the program works and report
 * through events. Outside scripts, Execute makes a FindWindow once, shows it and returns at once.
 * A click on an action button first copies the window's contents into the dialog object, then
 * calls its Click method, which leaves one action flag in Options and raises OnFind or OnReplace.
 * With a script active no window is made and the scripted answer is returned.
 */
#include "platform/dialogs/FindDialogs.h"

#include "platform/dialogs/DialogRun.h"
#include "platform/forms/WidgetHost.h"

#include <QCheckBox>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using Platform::Forms::FromQt;
using Platform::Forms::ToQt;

namespace Platform::Dialogs {

// The dialog's window, made at its first Execute over the owner form's
// window, so that it stays usable while that form is modal. It hides with
// the owner's window.
class FindWindow : public QObject {
public:
    // With replace true the dialog must be a TReplaceDialog, because Fill and Take cast to it.
    explicit FindWindow(TFindDialog& dialog, bool replace) : dialog_(dialog), replace_(replace) {}

    // Qt deletes the window along with its parent. The QPointer is then null and the delete does
    // nothing.
    ~FindWindow() override {
        if (owner_) owner_->removeEventFilter(this);
        delete window_.data();
    }

    void Show() {
        // Also builds again when the earlier window went away with its parent.
        if (!window_) Build();
        // Runs at each Show, so values the program changed since the last one appear.
        Fill();
        // A negative Left or Top leaves the placement to Qt.
        if (dialog_.Left >= 0 && dialog_.Top >= 0) window_->move(dialog_.Left, dialog_.Top);
        window_->show();
        window_->raise();
        window_->activateWindow();
        findEdit_->setFocus();
        // Typing then replaces the previous search text.
        findEdit_->selectAll();
    }

    void Hide() {
        if (window_) window_->hide();
    }

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == owner_ && event->type() == QEvent::Hide) Hide();
        // False lets the owner's window handle the event as usual.
        return false;
    }

    void Build() {
        // The active window is the fallback when the dialog's owner is not a control; it may be
        // null, hence the test before the filter is installed.
        QWidget* owner = DialogOwner();
        if (auto* control = dynamic_cast<TControl*>(dialog_.GetOwner())) owner = HostOf(*control).Outer()->window();
        owner_ = owner;
        if (owner) owner->installEventFilter(this);

        window_ = new QDialog(owner);
        window_->setWindowTitle(replace_ ? QStringLiteral("Replace") : QStringLiteral("Find"));
        auto* fields = new QGridLayout;
        findEdit_ = new QLineEdit;
        fields->addWidget(new QLabel(QStringLiteral("Find what:")), 0, 0);
        fields->addWidget(findEdit_, 0, 1);
        // In a find dialog replaceEdit_ stays null, which is what Fill and Take test.
        if (replace_) {
            replaceEdit_ = new QLineEdit;
            fields->addWidget(new QLabel(QStringLiteral("Replace with:")), 1, 0);
            fields->addWidget(replaceEdit_, 1, 1);
        }
        wholeWord_ = new QCheckBox(QStringLiteral("Match whole word only"));
        matchCase_ = new QCheckBox(QStringLiteral("Match case"));
        direction_ = new QGroupBox(QStringLiteral("Direction"));
        up_ = new QRadioButton(QStringLiteral("Up"));
        down_ = new QRadioButton(QStringLiteral("Down"));
        auto* directions = new QHBoxLayout(direction_);
        directions->addWidget(up_);
        directions->addWidget(down_);
        auto* choices = new QHBoxLayout;
        auto* checks = new QVBoxLayout;
        checks->addWidget(wholeWord_);
        checks->addWidget(matchCase_);
        choices->addLayout(checks);
        choices->addWidget(direction_);
        auto* left = new QVBoxLayout;
        left->addLayout(fields);
        left->addLayout(choices);
        left->addStretch();

        auto* buttons = new QVBoxLayout;
        findNext_ = AddButton(buttons, "Find Next", &TFindDialog::ClickFindNext);
        findNext_->setDefault(true);
        if (replace_) {
            AddButton(buttons, "Replace", &TReplaceDialog::ClickReplace);
            AddButton(buttons, "Replace All", &TReplaceDialog::ClickReplaceAll);
        }
        auto* cancel = new QPushButton(QStringLiteral("Cancel"));
        // Reject only hides the window. The edits are not taken, and the next Show overwrites them
        // from the dialog's values.
        QObject::connect(cancel, &QPushButton::clicked, window_, &QDialog::reject);
        buttons->addWidget(cancel);
        buttons->addStretch();

        auto* all = new QHBoxLayout(window_);
        all->addLayout(left);
        all->addLayout(buttons);
        // With window_ as context the connection ends with the window, so the lambda cannot reach
        // a deleted button.
        QObject::connect(findEdit_, &QLineEdit::textChanged, window_,
                         [this](const QString& text) { findNext_->setEnabled(!text.isEmpty()); });
    }

    // Dialog is deduced from the method pointer. The cast to TReplaceDialog holds because Build
    // adds those buttons only when replace_ is set.
    template <class Dialog>
    QPushButton* AddButton(QVBoxLayout* buttons, const char* caption, void (Dialog::*click)()) {
        auto* button = new QPushButton(QString::fromLatin1(caption));
        buttons->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, window_, [this, click] {
            // Comes first so that the event handler reads the text and options now on screen.
            Take();
            Forms::Guarded(&dialog_, [&] { (static_cast<Dialog&>(dialog_).*click)(); });
        });
        return button;
    }

    // The dialog's values onto the window.
    void Fill() {
        const TFindOptions& o = dialog_.Options;
        findEdit_->setText(ToQt(dialog_.FindText));
        if (replaceEdit_) replaceEdit_->setText(ToQt(static_cast<TReplaceDialog&>(dialog_).ReplaceText));
        ShowChoice(matchCase_, o.Contains(frMatchCase), o.Contains(frHideMatchCase), o.Contains(frDisableMatchCase));
        ShowChoice(wholeWord_, o.Contains(frWholeWord), o.Contains(frHideWholeWord), o.Contains(frDisableWholeWord));
        // The replace dialog always searches down.
        direction_->setVisible(!replace_ && !o.Contains(frHideUpDown));
        direction_->setEnabled(!o.Contains(frDisableUpDown));
        (o.Contains(frDown) ? down_ : up_)->setChecked(true);
        // textChanged is not sent when the text stays the same, as with an empty text in a new
        // window, so the button's state is set here too.
        findNext_->setEnabled(!findEdit_->text().isEmpty());
    }

    static void ShowChoice(QCheckBox* box, bool checked, bool hidden, bool disabled) {
        box->setChecked(checked);
        box->setVisible(!hidden);
        box->setEnabled(!disabled);
    }

    // What the window shows into the dialog's values.
    void Take() {
        dialog_.FindText = FromQt(findEdit_->text());
        if (replaceEdit_) static_cast<TReplaceDialog&>(dialog_).ReplaceText = FromQt(replaceEdit_->text());
        TFindOptions& o = dialog_.Options;
        Set(o, frMatchCase, matchCase_->isChecked());
        Set(o, frWholeWord, wholeWord_->isChecked());
        // The direction group is hidden in a replace dialog, so frDown keeps the program's value.
        if (!replace_) Set(o, frDown, down_->isChecked());
    }

    static void Set(TFindOptions& options, TFindOption option, bool on) {
        if (on) options << option;
        else options >> option;
    }

    TFindDialog& dialog_;
    const bool replace_;
    // Qt may delete both widgets before this object goes, and a QPointer turns null when that
    // happens.
    QPointer<QWidget> owner_;
    QPointer<QDialog> window_;
    // These widgets belong to window_ and are valid only while it is; Build sets them anew.
    QLineEdit* findEdit_ = nullptr;
    QLineEdit* replaceEdit_ = nullptr;
    QCheckBox* wholeWord_ = nullptr;
    QCheckBox* matchCase_ = nullptr;
    QGroupBox* direction_ = nullptr;
    QRadioButton* up_ = nullptr;
    QRadioButton* down_ = nullptr;
    QPushButton* findNext_ = nullptr;
};

}  // namespace Platform::Dialogs

TFindDialog::TFindDialog(TComponent* owner) : TFindDialog(owner, false) {}

TFindDialog::TFindDialog(TComponent* owner, bool replace) : TCommonDialog(owner), replace_(replace) {}

TFindDialog::~TFindDialog() = default;

// With the Qt window, true means that it was shown, not that the user confirmed; the choices
// arrive later through the events. A scripted run returns whether the script accepted.
bool TFindDialog::Execute() {
    if (Script::Active()) {
        if (replace_) return Platform::Dialogs::PlayScripted(Script::kReplaceDialog, static_cast<TReplaceDialog&>(*this));
        return Platform::Dialogs::PlayScripted(Script::kFindDialog, *this);
    }
    if (!window_) window_ = std::make_unique<Platform::Dialogs::FindWindow>(*this, replace_);
    window_->Show();
    return true;
}

void TFindDialog::CloseDialog() {
    // Before the first Execute there is no window and nothing to close.
    if (window_) window_->Hide();
}

void TFindDialog::ClickFindNext() {
    // Clears the flags an earlier click left, so the handler sees one action: after a Replace All,
    // frReplaceAll goes and frFindNext is set.
    Options >> frReplace >> frReplaceAll << frFindNext;
    if (OnFind) OnFind(this);
}

// Passing true here is what makes the casts to TReplaceDialog valid.
TReplaceDialog::TReplaceDialog(TComponent* owner) : TFindDialog(owner, true) {}

void TReplaceDialog::ClickReplace() {
    Options >> frFindNext >> frReplaceAll << frReplace;
    if (OnReplace) OnReplace(this);
}

void TReplaceDialog::ClickReplaceAll() {
    // Both replace buttons raise OnReplace, so the handler can tell them apart only by frReplace
    // or frReplaceAll in Options.
    Options >> frFindNext >> frReplace << frReplaceAll;
    if (OnReplace) OnReplace(this);
}
