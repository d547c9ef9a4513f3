// station_import FILTER BOARD_FOLDER INPUT [INPUT2]
//
// Reads other testers' point files into the APS working point file of a
// board folder as the board window's Input command does for the input
// dialog's filter index FILTER (from 1): the same reader, the same files.
// Message boxes are answered with their first button and printed; the load
// side chooser is answered OK with its choice as it starts (both sides).
// Prints the result, the points written and the time; exits with 0 when the
// reader wrote the file. Paths are native.
#include "platform/app/AppHost.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/ModalDriver.h"
#include "platform/system/files/Paths.h"
#include "records/BoardRecords.h"
#include "station/document/Form2.h"
#include "station/import/InputDialog.h"
#include "station/import/InputFormats.h"
#include "station/shell/Form1.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

class AnswerOk : public Script::Driver {
public:
    bool Active() const override { return true; }
    bool Play(const char* kind, const AnsiString& name, std::type_index type, void* call) override {
        if (std::string(kind) == Script::kMessageBox && type == typeid(Script::MessageBoxCall)) {
            auto& box = *static_cast<Script::MessageBoxCall*>(call);
            std::printf("message box: %s\n", box.text.c_str());
            box.answer = box.offered.front();
            return true;
        }
        if (std::string(kind) == Script::kModalForm && type == typeid(TForm)) {
            static_cast<TForm*>(call)->ModalResult = mrOk;
            return true;
        }
        Fail("station_import: nobody answers the " + std::string(kind) + " " + name.str());
        return false;
    }
    void Record(const AnsiString&) override {}
    void Fail(const std::string& message) override { std::fprintf(stderr, "%s\n", message.c_str()); }
};

AnsiString WindowsPathOf(const char* argument) {
    return Platform::WindowsPath(fs::absolute(argument).lexically_normal().string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: %s FILTER BOARD_FOLDER INPUT [INPUT2]\n", argv[0]);
        return 2;
    }
    const InputFormat* format = InputFormatAt(std::atoi(argv[1]));
    if (!format) {
        std::fprintf(stderr, "no input filter %s\n", argv[1]);
        return 2;
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int appArgc = 1;
    Platform::CreateApplicationObject(appArgc, argv);
    Application->CreateForm(Form1);
    AnswerOk driver;
    Script::SetDriver(&driver);

    auto* window = new TForm2(Form1);
    window->BoardFolder = WindowsPathOf(argv[2]);
    ChosenInput files{WindowsPathOf(argv[3]), argc == 5 ? WindowsPathOf(argv[4]) : AnsiString(),
                      std::atoi(argv[1])};
    const AnsiString output = window->BoardFolder + "\\ApsW.QRN";

    const auto start = std::chrono::steady_clock::now();
    const bool written = RunApsReader(*window, *format, files, output);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::error_code error;
    const auto size = fs::file_size(Platform::NativePath(output), error);
    const auto points = error ? 0 : (size - sizeof(BoardRecords::POINT_FILE_HEADER)) / sizeof(BoardRecords::POINT_DATA);
    std::printf("%s: %s, %ju points, %.3f s\n", format->description, written ? "written" : "not written",
                static_cast<std::uintmax_t>(points), seconds);

    delete window;
    Script::SetDriver(nullptr);
    Platform::DestroyApplicationObject();
    return written ? 0 : 1;
}
