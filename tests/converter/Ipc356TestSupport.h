#pragma once
// What the IPC-D-356A tests share: the converter run with its window (so the
// log and status line can be read), the hand-made fixtures, and test records
// written in the standard's fixed columns.
#include "ConverterTestSupport.h"
#include "LayerImageSupport.h"

#include <optional>
#include <string>
#include <vector>

namespace ConverterTest {

// One test record in the fixed columns: code 1-3, net 4-17, part 21-26,
// "-" 27, pin 28-31, mid-point mark 32, drill 33-37, plating 38, access
// 39-41, X 42-49, Y 50-57, width 58-62, height 63-67, rotation 68-71.
struct TestRecord {
    std::string code = "327";
    std::string net = "NET1";
    std::string part = "U1";
    std::string pin = "1";
    char midPoint = ' ';
    std::optional<int> drill;
    char plating = 'P';
    int access = 1;
    int x = 1000;
    int y = 2000;
    std::optional<int> width;
    std::optional<int> height;
    std::optional<int> rotation;
    std::string Text() const;
};

// A conductor record: "378", the net in its columns, the layer, the rest.
std::string Conductor(const std::string& net, int layer, const std::string& rest);

constexpr const char* kInput = "C:\\DATA\\BOARD.356";
constexpr const char* kJob = "C:\\MERVEL\\PCB\\BOARD";

class Ipc356Test : public ConverterFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // Writes the lines (CR LF ends) as the input file.
    void WriteInput(const std::vector<std::string>& lines, const AnsiString& path = kInput);
    // Copies a fixture of tests/converter/fixtures as the input file.
    void PutFixture(const char* name, const AnsiString& path = kInput);
    // Runs the converter of the import job into kJob; its result.
    int Convert(const AnsiString& input = kInput);
    // The flashes of a layer folder of kJob.
    std::vector<BoardRecords::IMAGE_OBJ_DATA> Records(const char* layer) const;
    // The log's lines and their colours.
    std::vector<std::string> LogTexts() const;
    // Two conductor records on L01 and L02, so that a file converts.
    static std::vector<std::string> TwoLayers();

};

// Expects one box of the conversion with this text and the caption "Error".
void ExpectErrorBox(const AnsiString& text);

}  // namespace ConverterTest
