#include "bench/ReaderBenchMain.h"

#include "platform/app/AppHost.h"
#include "platform/forms/ModalDriver.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

class AnswerFirst : public Script::Driver {
public:
    bool Active() const override { return true; }
    bool Play(const char* kind, const AnsiString&, std::type_index type, void* call) override {
        if (std::string(kind) != Script::kMessageBox || type != typeid(Script::MessageBoxCall)) return false;
        auto& box = *static_cast<Script::MessageBoxCall*>(call);
        box.answer = box.offered.front();
        return true;
    }
    void Record(const AnsiString&) override {}
    void Fail(const std::string& message) override { std::fprintf(stderr, "%s\n", message.c_str()); }
};

}  // namespace

int RunReaderBenchmarks(int argc, char** argv, const char* folder) {
    benchmark::Initialize(&argc, argv);
    // Files go to a private drive C and work folder, never the user's.
    std::string scratch = (std::filesystem::temp_directory_path() / "wqzqrnx-cad-XXXXXX").string();
    if (!::mkdtemp(scratch.data())) {
        std::fprintf(stderr, "cannot create a scratch folder\n");
        return 1;
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("WQZQRNX_DRIVES", (scratch + "/drives").c_str(), 1);
    ::setenv("WQZQRNX_REGISTRY", (scratch + "/registry").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", scratch.c_str(), 1);
    std::filesystem::create_directories(scratch + "/drives/c/" + folder);
    std::filesystem::current_path(scratch);
    Platform::CreateApplicationObject(argc, argv);
    AnswerFirst driver;
    Script::SetDriver(&driver);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Script::SetDriver(nullptr);
    Platform::DestroyApplicationObject();
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    return 0;
}
