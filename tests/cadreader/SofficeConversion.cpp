/*
 * Runs soffice as a child process in the test's folder, waits for it up to a limit, and returns
 * the path the converted file should have. Failures are recorded without stopping the caller, so
 * the path comes back even when no file was written.
 */
#include "tests/cadreader/SofficeConversion.h"

#include "platform/system/process/Process.h"
#include "platform/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>

namespace CadReaderTest {

namespace {

// A hung conversion fails its test instead of holding the whole binary.
constexpr std::chrono::seconds kConversionLimit{120};

}  // namespace

std::string ConvertWithSoffice(const std::string& source, const std::string& format) {
    const std::string folder = Platform::Testing::TestFolder();
    // With a profile of its own the run does not hand its work to a LibreOffice already open under
    // the user's profile.
    Platform::Child soffice = Platform::StartChild(
        "soffice",
        {"--headless", "--norestore", "-env:UserInstallation=file://" + folder + "/profile", "--convert-to", format,
         "--outdir", folder, source},
        {.folder = folder, .ownGroup = true});
    EXPECT_TRUE(soffice.Started()) << "soffice is not installed (scripts/install-deps.sh installs it)";
    if (soffice.Started()) {
        const std::optional<int> status = soffice.Wait({.limit = kConversionLimit, .endAtLimit = true});
        if (!status)
            ADD_FAILURE() << "soffice did not convert " << source << " within " << kConversionLimit.count() << " s";
        else
            EXPECT_EQ(*status, 0);
    }
    // Only the last extension is replaced, so "book.ods" with "xls" gives "book.xls" in the test's
    // folder.
    return (std::filesystem::path(folder) / std::filesystem::path(source).stem()).string() + "." + format;
}

}  // namespace CadReaderTest
