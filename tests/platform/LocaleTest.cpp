/*
 * Checks how the system and user language identifiers follow from the environment, and how the
 * language text is handed out through a caller's buffer. Each table case sets LC_ALL, LC_MESSAGES
 * and LANG through a scope object, asks for both identifiers and the text, and gets the old
 * environment back when the object goes. The environment belongs to the whole process, so the
 * cases must run one after another.
 */
#include "platform/system/locale/Locale.h"
#include "platform/system/types/WinErrors.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include <cstring>

namespace {

// Sets or clears the three variables for one case and puts them back after.
class LocaleVariables {
public:
    // A null argument removes the variable, while an empty string sets it to empty; the table
    // tests both.
    LocaleVariables(const char* all, const char* messages, const char* lang) {
        Set("LC_ALL", all);
        Set("LC_MESSAGES", messages);
        Set("LANG", lang);
    }
    ~LocaleVariables() {
        for (auto& [name, value] : saved_) value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    }

private:
    // Copies the old value before changing anything, because the pointer from getenv may not
    // survive a later setenv. A variable that was absent is saved as nullopt, so it is removed
    // again and not left empty.
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// Asks for the size first, then fills a buffer of exactly that size. The size counts the closing
// zero, so the text is cut back from 5 to 4 characters before it is compared.
std::string LanguageText(LCID lcid) {
    const int n = GetLocaleInfoA(lcid, LOCALE_ILANGUAGE, nullptr, 0);
    std::string text(static_cast<std::size_t>(n), '\0');
    EXPECT_EQ(GetLocaleInfoA(lcid, LOCALE_ILANGUAGE, text.data(), n), n);
    text.resize(std::strlen(text.c_str()));
    return text;
}

}  // namespace

// LC_ALL goes before LC_MESSAGES, and that before LANG; an empty value counts as not set. The
// first set variable decides even if its language falls back to 0x0409: en_GB in LC_ALL wins over
// ja_JP in LANG.
TEST(Locale, LanguageComesFromTheFirstSetVariable) {
    struct Case { const char* all; const char* messages; const char* lang; LCID want; const char* text; };
    const Case cases[] = {
        {nullptr, nullptr, "ja_JP.UTF-8", 0x0411, "0411"},
        {nullptr, nullptr, "ja", 0x0411, "0411"},
        {nullptr, nullptr, "zh_TW.Big5", 0x0404, "0404"},
        {nullptr, nullptr, "zh_HK.UTF-8", 0x0404, "0404"},
        {nullptr, nullptr, "zh_CN.GB18030", 0x0804, "0804"},
        {nullptr, nullptr, "zh_SG", 0x0804, "0804"},
        {nullptr, nullptr, "zh", 0x0409, "0409"},
        {nullptr, nullptr, "de_DE@euro", 0x0409, "0409"},
        {nullptr, nullptr, "C", 0x0409, "0409"},
        {nullptr, nullptr, nullptr, 0x0409, "0409"},
        {nullptr, "zh_TW.UTF-8", "ja_JP.UTF-8", 0x0404, "0404"},
        {"ja_JP.eucJP", "zh_TW.UTF-8", "en_US.UTF-8", 0x0411, "0411"},
        {"", "", "zh_CN.UTF-8", 0x0804, "0804"},
        {"en_GB.UTF-8", nullptr, "ja_JP.UTF-8", 0x0409, "0409"},
    };
    for (const auto& c : cases) {
        LocaleVariables vars(c.all, c.messages, c.lang);
        const std::string label = std::string(c.all ? c.all : "-") + " " + (c.messages ? c.messages : "-") + " " +
                                  (c.lang ? c.lang : "-");
        EXPECT_EQ(GetSystemDefaultLCID(), c.want) << label;
        EXPECT_EQ(GetUserDefaultLCID(), c.want) << label;
        EXPECT_EQ(LanguageText(GetSystemDefaultLCID()), c.text) << label;
    }
}

TEST(Locale, LanguageTextAsksForItsLengthAndRefusesSmallBuffers) {
    // Four digits and the closing zero.
    EXPECT_EQ(GetLocaleInfoA(0x0411, LOCALE_ILANGUAGE, nullptr, 0), 5);
    // Room for the digits but not for the closing zero. The x must survive, so a refused call
    // leaves the start of the buffer unwritten.
    char small[4] = {'x', 'x', 'x', 'x'};
    // Cleared first, so the error read below must come from the refused call.
    SetLastError(0);
    EXPECT_EQ(GetLocaleInfoA(0x0411, LOCALE_ILANGUAGE, small, sizeof small), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(small[0], 'x');
    char other[16];
    EXPECT_EQ(GetLocaleInfoA(0x0411, 0x0002, other, sizeof other), 0) << "only the language identifier is known";
}
