// The main of every test binary: the offscreen platform is forced before the
// application object exists, and every test gets its own drive root, registry
// file and manual clock; print jobs go to a PDF file in that folder. The
// program stand-ins a test registered are forgotten at its end. A filter that
// selects no case fails the run.
#include "platform/app/AppHost.h"
#include "platform/graphics/Printer.h"
#include "platform/script/Script.h"
#include "platform/system/types/Clock.h"
#include "platform/system/process/ProgramStandIns.h"
#include "platform/testing/TestEnvironment.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define WQ_SANITIZER_DEATH_CALLBACK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/common_interface_defs.h>
#define WQ_SANITIZER_DEATH_CALLBACK 1
#endif
#endif

namespace Platform::Testing {
namespace {

// GoogleTest's filter when none is given.
constexpr char kEveryCase[] = "*";

// The case that runs, for a report that ends the process: many cases share a
// process, and the sanitizer's report alone would not say whose fault it was.
// A fixed buffer, since the report may come from anywhere, the heap broken.
char runningCase[512] = "";

void NoteRunningCase(const ::testing::TestInfo& info) {
    std::snprintf(runningCase, sizeof runningCase, "%s.%s", info.test_suite_name(), info.name());
}

#ifdef WQ_SANITIZER_DEATH_CALLBACK
void NameTheCaseOnDeath() {
    if (runningCase[0] == '\0') return;
    static const char before[] = "\n*** The sanitizer ended the test binary in ";
    static const char after[] = " ***\n";
    (void)!::write(STDERR_FILENO, before, sizeof before - 1);
    (void)!::write(STDERR_FILENO, runningCase, std::strlen(runningCase));
    (void)!::write(STDERR_FILENO, after, sizeof after - 1);
}
#endif

class PerTestEnvironment : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo& info) override {
        NoteRunningCase(info);
        namespace fs = std::filesystem;
        std::string tmpl = (fs::temp_directory_path() / "wqzqrnx-test-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) { ADD_FAILURE() << "cannot create a test folder"; return; }
        SetTestFolder(tmpl);
        fs::create_directories(fs::path(tmpl) / "drives");
        ::setenv("WQZQRNX_DRIVES", (fs::path(tmpl) / "drives").c_str(), 1);
        ::setenv("WQZQRNX_REGISTRY", (fs::path(tmpl) / "registry").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", tmpl.c_str(), 1);
        ::setenv("TMPDIR", tmpl.c_str(), 1);
        SetClock(std::make_unique<ManualClock>());
        SetPrinterPdfPath((fs::path(tmpl) / "printed.pdf").string());
        ResetPrinter();
        RunStartHooks();
    }

    void OnTestEnd(const ::testing::TestInfo&) override {
        RunEndHooks();
        Platform::Detail::ForgetProgramStandIns();
        SetClock(nullptr);
        if (Printer()->Printing) Printer()->Abort();
        SetPrinterPdfPath({});
        std::error_code ec;
        if (!TestFolder().empty()) std::filesystem::remove_all(TestFolder(), ec);
        SetTestFolder({});
        ::unsetenv("TMPDIR");
        runningCase[0] = '\0';
    }
};

// The scripted driver's failures (unexpected or left-over dialogs) fail the
// running test.
void ReportScriptFailure(const std::string& message) { ADD_FAILURE() << message; }

// A filter that selects no case is a mistake (a renamed suite, a typing
// error), and GoogleTest would pass it as if its cases had run.
bool FilterSelectedNothing() {
    const std::string filter = GTEST_FLAG_GET(filter);
    if (GTEST_FLAG_GET(list_tests) || filter == kEveryCase) return false;
    if (::testing::UnitTest::GetInstance()->test_to_run_count() > 0) return false;
    std::fprintf(stderr, "The filter \"%s\" selects no test case.\n", filter.c_str());
    return true;
}

}  // namespace

}  // namespace Platform::Testing

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // A private runtime folder before the application object exists; each test then gets its own.
    std::string runtime = (std::filesystem::temp_directory_path() / "wqzqrnx-run-XXXXXX").string();
    if (::mkdtemp(runtime.data())) ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    static int appArgc = 1;
    Platform::CreateApplicationObject(appArgc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new Platform::Testing::PerTestEnvironment);
    Script::InstallTestDriver(&Platform::Testing::ReportScriptFailure);
#ifdef WQ_SANITIZER_DEATH_CALLBACK
    __sanitizer_set_death_callback(&Platform::Testing::NameTheCaseOnDeath);
#endif
    int rc = RUN_ALL_TESTS();
    if (Platform::Testing::FilterSelectedNothing()) rc = 1;
    Platform::DestroyApplicationObject();
    std::error_code ec;
    std::filesystem::remove_all(runtime, ec);
    return rc;
}
