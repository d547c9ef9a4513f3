#pragma once
// What the LM-OBJ tests share: the conversion run with its window (so that
// the log can be read), as a fresh load of the library runs it, on the
// hand-made object files of tests/converter/fixtures.
#include "ConverterTestSupport.h"
#include "LayerImageSupport.h"

#include <string>
#include <vector>

namespace ConverterTest {

constexpr const char* kObjInput = "C:\\DATA\\A1.OBJ";
constexpr const char* kObjJob = "C:\\MERVEL\\PCB\\A1";

// Copies a fixture of tests/converter/fixtures to a path of the drives.
void PutObjFixture(const char* name, const AnsiString& path);

class LmObjTest : public ConverterFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // The conversion of the import job into the job folder; its result.
    int Convert(const AnsiString& input = kObjInput, const AnsiString& job = kObjJob);
    // The log's lines, each run of colour marked "[yellow]" or "[aqua]".
    std::vector<std::string> LogTexts() const;
    // Whether a file or folder exists at this path of the drives.
    static bool Exists(const AnsiString& path);
};

}  // namespace ConverterTest
