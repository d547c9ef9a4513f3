// Qt's own texts (the file, print and colour dialogs, the standard buttons)
// in the desktop's language, as every Qt program shows them: Debian ships
// them beside Qt (qt6-translations-l10n). The system's own texts come from
// its message tables and follow its language setting, not this.
#include "platform/app/AppHost.h"
#include "platform/system/locale/Locale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <string>

namespace Platform {
namespace {

std::unique_ptr<QTranslator>& InstalledTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

}  // namespace

bool LoadQtTranslations() {
    std::unique_ptr<QTranslator>& installed = InstalledTranslator();
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    // language[_territory][.codeset][@modifier]
    std::string name = SystemLocaleName();
    name = name.substr(0, name.find_first_of(".@"));
    if (!QCoreApplication::instance() || name.empty() || name == "C" || name == "POSIX") return false;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale(QString::fromStdString(name)), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    return true;
}

void UnloadQtTranslations() {
    std::unique_ptr<QTranslator>& installed = InstalledTranslator();
    if (installed && QCoreApplication::instance()) QCoreApplication::removeTranslator(installed.get());
    installed.reset();
}

}  // namespace Platform
