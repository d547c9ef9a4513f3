// cad_import TYPE INPUT [INPUT2] OUTPUT
//
// Converts one CAD export as the work window does: RunCadImport with the
// argument vector of a command line (an empty entry 0, then the arguments as
// given), message boxes answered OK without a display and their texts
// printed. Prints the driver's console lines, the records written, the nets
// numbered and the time; exits with 0 when the conversion succeeded.
// Paths are native ("/...") or Windows paths. Captions come from the
// library's English table.
#include "cadreader/entry/LibraryTables.h"
#include "cadreader/import/CadImport.h"
#include "cadreader/import/NetTable.h"
#include "cadreader/import/RecordLine.h"
#include "platform/app/AppHost.h"
#include "platform/forms/ModalDriver.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Every message box is answered with its first button, OK; nothing else is
// expected to be asked.
class AnswerOk : public Script::Driver {
public:
    bool Active() const override { return true; }
    bool Play(const char* kind, const AnsiString&, std::type_index type, void* call) override {
        if (std::string(kind) != Script::kMessageBox || type != typeid(Script::MessageBoxCall)) {
            Fail(std::string("cad_import: nobody answers the ") + kind);
            return false;
        }
        auto& box = *static_cast<Script::MessageBoxCall*>(call);
        std::printf("message box: %s\n", box.text.c_str());
        box.answer = box.offered.front();
        return true;
    }
    void Record(const AnsiString&) override {}
    void Fail(const std::string& message) override { std::fprintf(stderr, "%s\n", message.c_str()); }
};

// A relative native path made absolute; Windows paths stay as they are.
std::string PathArgument(const char* argument) {
    const std::string path = argument;
    if (path.empty() || path[0] == '/' || (path.size() > 1 && path[1] == ':')) return path;
    return std::filesystem::absolute(path).lexically_normal().string();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: %s TYPE INPUT [INPUT2] OUTPUT\n", argv[0]);
        return 2;
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int appArgc = 1;
    Platform::CreateApplicationObject(appArgc, argv);
    AnswerOk driver;
    Script::SetDriver(&driver);
    if (!QzRdCad::BindMessageTables()) return 1;
    QzRdCad::CurMessageTable = QzRdCad::MessageTableEng;

    std::vector<std::string> texts = {"", argv[1]};
    for (int i = 2; i < argc; ++i) texts.push_back(PathArgument(argv[i]));
    std::vector<const char*> arguments;
    for (const std::string& text : texts) arguments.push_back(text.c_str());

    const auto start = std::chrono::steady_clock::now();
    const int result = QzRdCad::RunCadImport(static_cast<int>(arguments.size()), arguments.data());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("RunCadImport returned %d: %d records, %d nets, %.3f s\n", result, QzRdCad::ImportRecordCount,
                QzRdCad::NetCount, seconds);

    Script::SetDriver(nullptr);
    Platform::DestroyApplicationObject();
    return result == 1 ? 0 : 1;
}
