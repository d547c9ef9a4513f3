/*
 * Runs the external pdftoppm on a PDF's first page and loads the PNG it writes in the test folder.
 */
#include "tests/station/support/PrintedPage.h"

#include "platform/graphics/Bitmap.h"
#include "platform/system/process/Process.h"
#include "platform/testing/TestEnvironment.h"

#include <gtest/gtest.h>

namespace PrintedPage {

bool Rasterise(const std::string& pdf, int dotsPerInch, TBitmap& page) {
    const std::string prefix = Platform::Testing::TestFolder() + "/rasterised";
    // With -singlefile the output is exactly the prefix plus .png, with no page number, so each
    // call reuses the same file name.
    Platform::Child pdftoppm =
        Platform::StartChild("pdftoppm", {"-r", std::to_string(dotsPerInch), "-aa", "no", "-aaVector", "no", "-f", "1",
                                          "-l", "1", "-png", "-singlefile", pdf, prefix});
    if (!pdftoppm.Started()) return false;
    EXPECT_EQ(pdftoppm.Wait(), 0) << "pdftoppm " << pdf;
    page.LoadFromFile((prefix + ".png").c_str());
    return true;
}

}  // namespace PrintedPage
