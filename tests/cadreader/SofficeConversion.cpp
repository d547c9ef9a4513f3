#include "tests/cadreader/SofficeConversion.h"

#include "platform/system/Process.h"
#include "platform/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace CadReaderTest {

namespace {

// A hung conversion fails its test instead of holding the whole binary.
constexpr std::chrono::seconds kConversionLimit{120};
constexpr std::chrono::milliseconds kConversionPoll{50};

}  // namespace

std::string ConvertWithSoffice(const std::string& source, const std::string& format) {
    const std::string folder = Platform::Testing::TestFolder();
    const int pid = Platform::StartProcessGroup(
        "soffice",
        {"--headless", "--norestore", "-env:UserInstallation=file://" + folder + "/profile", "--convert-to", format,
         "--outdir", folder, source},
        folder);
    EXPECT_GT(pid, 0) << "soffice is not installed (scripts/install-deps.sh installs it)";
    if (pid > 0) {
        const auto deadline = std::chrono::steady_clock::now() + kConversionLimit;
        int status = 0;
        while (!Platform::ProcessHasEnded(pid, status)) {
            if (std::chrono::steady_clock::now() >= deadline) {
                Platform::EndProcessGroup(pid);
                ADD_FAILURE() << "soffice did not convert " << source << " within " << kConversionLimit.count() << " s";
                break;
            }
            std::this_thread::sleep_for(kConversionPoll);
        }
        EXPECT_EQ(status, 0);
    }
    return (std::filesystem::path(folder) / std::filesystem::path(source).stem()).string() + "." + format;
}

}  // namespace CadReaderTest
