/*
 * Builds IPC-D-356A input for the tests, runs the conversion on it and reads back what it left.
 * Records are composed as text, written to the input path and passed to ConvertIpc356; results
 * come from the layer folders under kJob and from the log of the shared MainForm. Message boxes
 * must be announced before the conversion that raises them.
 */
#include "Ipc356TestSupport.h"

#include "converter/LayerSlots.h"
#include "converter/entry/MainForm.h"

#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/RichEdit.h"
#include "platform/script/Input.h"
#include "platform/script/Script.h"
#include "tests/support/NativeFile.h"
#include "wq_test_paths.h"

#include <fmt/format.h>

namespace ConverterTest {

namespace fs = std::filesystem;

namespace {
// Cuts as well as fills, so an overlong name cannot push later fields out of their columns.
std::string Padded(const std::string& text, std::size_t width) {
    std::string out = text.substr(0, width);
    out.resize(width, ' ');
    return out;
}
}  // namespace

std::string TestRecord::Text() const {
    // With a three-character code, the drill starts in column 33 and the access side in column 39.
    // Absent optional fields become blanks of equal width to hold those columns.
    std::string s = code + Padded(net, 14) + "   " + Padded(part, 6) + "-" + Padded(pin, 4) + midPoint;
    s += drill ? fmt::format("D{:04d}", *drill) : std::string(5, ' ');
    s += plating + fmt::format("A{:02d}X{:+07d}Y{:+07d}", access, x, y);
    s += width ? fmt::format("X{:04d}", *width) : std::string(5, ' ');
    s += height ? fmt::format("Y{:04d}", *height) : std::string(5, ' ');
    s += rotation ? fmt::format("R{:03d}", *rotation) : std::string(4, ' ');
    return s + " S0";
}

std::string Conductor(const std::string& net, int layer, const std::string& rest) {
    // Two digits are a minimum: layer 16384 widens the field and moves the rest right.
    return "378" + Padded(net, 14) + fmt::format(" L{:02d} ", layer) + rest;
}

void Ipc356Test::SetUp() {
    ConverterFixture::SetUp();
    ResetConversionState();
    JobTypeName = "IPC_D_356A";
    fs::create_directories(Native("C:\\MERVEL\\PCB"));
    MainForm = new TMainForm(nullptr);
}

void Ipc356Test::TearDown() {
    // A test may already have freed or replaced the form.
    FreeAndNil(MainForm);
    ResetConversionState();
    ConverterFixture::TearDown();
}

void Ipc356Test::WriteInput(const std::vector<std::string>& lines, const AnsiString& path) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    Touch(path, text);
}

void Ipc356Test::PutFixture(const char* name, const AnsiString& path) {
    Touch(path, ReadNative(fs::path(WQ_CONVERTER_FIXTURES) / name));
}

int Ipc356Test::Convert(const AnsiString& input) { return ConvertIpc356(input, kJob); }

std::vector<BoardRecords::IMAGE_OBJ_DATA> Ipc356Test::Records(const char* layer) const {
    return ReadLayerImage(AnsiString(kJob) + "\\" + layer).records;
}

std::vector<std::string> Ipc356Test::LogTexts() const {
    std::vector<std::string> texts;
    for (const auto& line : Script::screenRuns(*MainForm->Rich1)) {
        std::string text;
        // The mark is set per run, so a line with two yellow runs carries it twice.
        for (const Script::ScreenRun& run : line) text += (run.color == clYellow ? "[yellow]" : "") + run.text;
        texts.push_back(text);
    }
    return texts;
}

std::vector<std::string> Ipc356Test::TwoLayers() {
    // Numbers 90 and 91 make 92 the first free number for a named net.
    return {Conductor("NET90", 1, "X0100 X+000000Y+000000 X+000100"),
            Conductor("NET91", 2, "X0100 X+000000Y+000000 X+000100")};
}

void ExpectErrorBox(const AnsiString& text) {
    Script::expectMessageBox(IDOK, [text](const Script::MessageBoxCall& box) {
        EXPECT_EQ(box.text, text);
        EXPECT_EQ(box.caption, "Error");
    });
}

}  // namespace ConverterTest
