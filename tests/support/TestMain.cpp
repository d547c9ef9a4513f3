// The main of every test binary: the offscreen platform is forced before the
// application object exists, and every test gets its own drive root, registry
// file and manual clock; print jobs go to a PDF file in that folder. The
// program stand-ins a test registered are forgotten at its end.
#include "platform/app/AppHost.h"
#include "platform/graphics/Printer.h"
#include "platform/script/Script.h"
#include "platform/system/Clock.h"
#include "platform/system/ProgramStandIns.h"
#include "platform/testing/TestEnvironment.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace Platform::Testing {
namespace {

class PerTestEnvironment : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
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
    }
};

// The scripted driver's failures (unexpected or left-over dialogs) fail the
// running test.
void ReportScriptFailure(const std::string& message) { ADD_FAILURE() << message; }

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
    const int rc = RUN_ALL_TESTS();
    Platform::DestroyApplicationObject();
    std::error_code ec;
    std::filesystem::remove_all(runtime, ec);
    return rc;
}
