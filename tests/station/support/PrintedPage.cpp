#include "tests/station/support/PrintedPage.h"

#include "platform/graphics/Bitmap.h"
#include "platform/system/Process.h"
#include "platform/testing/TestEnvironment.h"

#include <gtest/gtest.h>

namespace PrintedPage {

bool Rasterise(const std::string& pdf, int dotsPerInch, TBitmap& page) {
    const std::string prefix = Platform::Testing::TestFolder() + "/rasterised";
    const int pid = Platform::StartProcess("pdftoppm",
                                           {"-r", std::to_string(dotsPerInch), "-aa", "no", "-aaVector", "no", "-f",
                                            "1", "-l", "1", "-png", "-singlefile", pdf, prefix},
                                           "");
    if (pid < 0) return false;
    EXPECT_EQ(Platform::WaitForProcess(pid), 0) << "pdftoppm " << pdf;
    page.LoadFromFile((prefix + ".png").c_str());
    return true;
}

}  // namespace PrintedPage
