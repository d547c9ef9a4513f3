/*
 * Prepares the base fixture before the job folder and window, and releases the window before the
 * base fixture.
 */
#include "WriterFixture.h"

namespace ConverterTest {

void WriterFixture::SetUp() {
    ConverterFixture::SetUp();
    std::filesystem::create_directories(Native(kWriterJob));
    form = std::make_unique<TMainForm>(nullptr);
}

void WriterFixture::TearDown() {
    form.reset();
    ConverterFixture::TearDown();
}

}  // namespace ConverterTest
