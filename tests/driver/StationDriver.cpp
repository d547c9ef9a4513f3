// station_driver BOARD_FOLDER COMMAND
//
// The station as a user starts it, the board opened through the main
// window's own steps of File > Open (the layer dialog shows and waits for its
// OK), and then, once the board window has loaded the board, one of its
// commands called by name. Commands that this edition hides from its menus
// are seen on screen this way. The station then runs on until the user ends
// it (Alt+X). BOARD_FOLDER is a native folder or a Windows path ("C:\...").
#include "platform/app/AppHost.h"
#include "platform/forms/Application.h"
#include "platform/forms/Timer.h"
#include "platform/system/files/Paths.h"
#include "station/document/Form2.h"
#include "station/shell/Form1.h"
#include "station/shell/Program.h"
#include "tests/driver/DriverCommands.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

namespace {

const DriverCommand* FindCommand(const std::string& name) {
    for (const DriverCommand& command : DriverCommands())
        if (name == command.name) return &command;
    return nullptr;
}

int Usage(const char* program) {
    std::fprintf(stderr, "usage: %s BOARD_FOLDER COMMAND\ncommands:", program);
    for (const DriverCommand& command : DriverCommands()) std::fprintf(stderr, " %s", command.name);
    std::fprintf(stderr, "\n");
    return 2;
}

AnsiString BoardPathOf(const std::string& folder) {
    const bool windowsPath = folder.size() > 1 && folder[1] == ':';
    if (windowsPath) return AnsiString(folder.c_str());
    return Platform::WindowsPath(std::filesystem::absolute(folder).lexically_normal().string());
}

// The data folder and the board name, as the board picker hands them to the
// main window, then the rest of File > Open.
void OpenBoardFolder(const AnsiString& path) {
    int cut = path.Length();
    while (cut > 0 && path[cut] != '\\' && path[cut] != '/') --cut;
    Form1->DataFolder = path.SubString(1, cut - 1);
    Form1->BoardName = path.SubString(cut + 1, path.Length() - cut);
    Form1->BoardPath = (Form1->DataFolder + "\\" + Form1->BoardName).UpperCase();
    Form1->OpenBoard();
}

// Steps run from the message loop, so that the main window is on the screen
// first and the board window loads at the size it is shown with.
class DriverSteps {
public:
    DriverSteps(const AnsiString& boardPath, const DriverCommand& command)
        : boardPath_(boardPath), command_(command), timer_(new TTimer(Form1)) {
        timer_->Interval = 100;
        timer_->OnTimer = [this](TObject*) { Step(); };
    }

    int ExitCode() const { return exitCode_; }

private:
    void Step() {
        if (!opened_) {
            opened_ = true;
            timer_->Enabled = false;
            OpenBoardFolder(boardPath_);
            if (!Form2 || Form1->ChildCount == 0) {
                std::fprintf(stderr, "station_driver: the board %s was not opened\n", boardPath_.c_str());
                exitCode_ = 1;
                Application->Terminate();
                return;
            }
            timer_->Enabled = true;
            return;
        }
        // The first paint of a new board window loads the board.
        if (!Form2 || !Form2->BackBuffer) return;
        timer_->Enabled = false;
        command_.run(*Form2);
    }

    AnsiString boardPath_;
    const DriverCommand& command_;
    TTimer* timer_;
    bool opened_ = false;
    int exitCode_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Usage(argv[0]);
    const DriverCommand* command = FindCommand(argv[2]);
    if (!command) return Usage(argv[0]);
    const AnsiString boardPath = BoardPathOf(argv[1]);

    Platform::CreateApplicationObject(argc, argv);
    int exitCode = 0;
    try {
        StartStationForms();
        DriverSteps steps(boardPath, *command);
        Application->Run();
        exitCode = steps.ExitCode();
    } catch (const std::exception& e) {
        Application->ShowException(e);
    }
    Platform::DestroyApplicationObject();
    return exitCode;
}
