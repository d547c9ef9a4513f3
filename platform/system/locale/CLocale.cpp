/*
 * Shares one "C" locale handle across the process, made at the first call and freed by its holder
 * at exit.
 */
#include "platform/system/locale/CLocale.h"

#include <stdexcept>

namespace Platform {
namespace {

class ClassicLocaleHolder {
public:
    ClassicLocaleHolder() : locale_(newlocale(LC_ALL_MASK, "C", nullptr)) {
        if (locale_ == nullptr) throw std::runtime_error("cannot create the C locale");
    }
    ~ClassicLocaleHolder() { freelocale(locale_); }
    ClassicLocaleHolder(const ClassicLocaleHolder&) = delete;
    ClassicLocaleHolder& operator=(const ClassicLocaleHolder&) = delete;
    locale_t Get() const { return locale_; }

private:
    locale_t locale_;
};

}  // namespace

locale_t ClassicLocale() {
    // Initialised once even when threads arrive together; the holder keeps ownership, so callers
    // must not free the handle.
    static const ClassicLocaleHolder holder;
    return holder.Get();
}

}  // namespace Platform
