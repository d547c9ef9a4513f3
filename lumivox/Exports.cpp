// The exports and the one header the library keeps: owned by the
// application so that it goes with the program's other forms, and freed
// here when the library is unloaded first, since its code lives here.
#include "lumivox/Exports.h"

#include "lumivox/AboutQrnXHeader.h"
#include "lumivox/DAboutQZForm.h"

#include "platform/forms/Application.h"

#include <memory>

namespace {

AnsiString Text(const char* text) { return text ? AnsiString(text) : AnsiString(); }

// The header shown last, until the library goes or the form is freed with
// the application's forms.
class HeaderHolder {
public:
    ~HeaderHolder() {
        if (header_) header_->Free();
    }

    TAboutQrnXHeader* Get() {
        if (!header_ && Application) header_ = new TAboutQrnXHeader(Application, &header_);
        return header_;
    }

private:
    TAboutQrnXHeader* header_ = nullptr;
};

HeaderHolder holder;

}  // namespace

void ShowDAboutQZForm(const char* caption, const char* title, const char* version, const char* company,
                      const char* note) {
    if (!Application) return;
    try {
        auto form = std::make_unique<TDAboutQZForm>(Application);
        form->SetTexts(Text(caption), Text(title), Text(version), Text(company), Text(note));
        form->ShowModal();
    } catch (...) {
        // The caller has no way to hear of it: the box simply does not show.
    }
}

void ShowAboutQrnXHeader(int ms) {
    try {
        if (TAboutQrnXHeader* header = holder.Get()) header->ShowFor(ms > 0 ? static_cast<unsigned>(ms) : 0);
    } catch (...) {
    }
}
