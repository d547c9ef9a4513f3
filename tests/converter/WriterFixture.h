#pragma once
// The import window's writers called directly: a job folder of their own
// under the base folder and a window to call them on.
#include "ConverterTestSupport.h"

#include "converter/entry/MainForm.h"

#include <memory>

namespace ConverterTest {

constexpr const char* kWriterJob = "C:\\MERVEL\\PCB\\WRITER_BV";

class WriterFixture : public ConverterFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // A path in the job folder.
    static AnsiString InJob(const char* name) { return AnsiString(kWriterJob) + "\\" + name; }

    std::unique_ptr<TMainForm> form;
};

}  // namespace ConverterTest
