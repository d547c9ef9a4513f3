// Number text must not follow the process locale: the application object sets
// the locale from the environment, and a German desktop writes "1,5".
#include "platform/system/text/Format.h"
#include "platform/system/process/Process.h"
#include "platform/system/text/SysText.h"
#include "platform/testing/TestEnvironment.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <langinfo.h>
#include <locale.h>
// gcc names an AddressSanitizer build by a macro, clang 14 only by a feature.
#if defined(__SANITIZE_ADDRESS__)
#define WQ_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WQ_LEAK_CHECKED 1
#endif
#endif
#ifdef WQ_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif
#include <string>

namespace {

// Builds a German locale in the test folder; null when this machine lacks the
// locale sources.
locale_t GermanLocale() {
    const std::string folder = Platform::Testing::TestFolder() + "/locales";
    const std::string target = folder + "/de_DE.UTF-8";
    std::filesystem::create_directories(folder);
    if (Platform::StartChild("localedef", {"-i", "de_DE", "-f", "UTF-8", target}).Wait() != 0) return nullptr;
    ::setenv("LOCPATH", folder.c_str(), 1);
    // glibc keeps the LOCPATH folder list of a locale loaded from a folder.
#ifdef WQ_LEAK_CHECKED
    __lsan_disable();
#endif
    locale_t german = newlocale(LC_ALL_MASK, "de_DE.UTF-8", nullptr);
#ifdef WQ_LEAK_CHECKED
    __lsan_enable();
#endif
    ::unsetenv("LOCPATH");
    return german;
}

TEST(NumberLocaleOwnProcess, DecimalPointStaysAPointUnderACommaLocale) {
    locale_t german = GermanLocale();
    if (german == nullptr) GTEST_SKIP() << "no German locale can be built here (locales package missing)";
    ASSERT_STREQ(nl_langinfo_l(RADIXCHAR, german), ",");
    const locale_t previous = uselocale(german);

    char plain[16];
    std::snprintf(plain, sizeof plain, "%.1f", 1.5);
    const std::string cText = plain;
    const AnsiString formatted = Platform::Format("%.1f %g %e", 1.5, 0.25, 2.0);
    const AnsiString general = FloatToStr(1.5);
    const AnsiString pattern = FormatFloat("#,##0.00", 1234.5);
    double parsed = 0;
    const bool pointParses = TryStrToFloat("1.5", parsed);
    double ignored = 0;
    const bool commaParses = TryStrToFloat("1,5", ignored);

    uselocale(previous);
    freelocale(german);

    EXPECT_EQ(cText, "1,5") << "the locale really uses a comma";
    EXPECT_EQ(formatted, "1.5 0.25 2.000000e+00");
    EXPECT_EQ(general, "1.5");
    EXPECT_EQ(pattern, "1,234.50");
    EXPECT_TRUE(pointParses);
    EXPECT_EQ(parsed, 1.5);
    EXPECT_FALSE(commaParses);
}

}  // namespace
