/*
 * Runs the registered benchmarks inside a scratch folder and an application object, so that
 * readers which open message boxes can run unattended. A script driver stands in for the user and
 * picks the first button offered. The order matters: the scratch folder is entered before the
 * application is created, and the driver is installed after that and detached again before the
 * application is destroyed.
 */
#include "bench/ReaderBenchMain.h"

#include "bench/BenchScratch.h"
#include "platform/app/AppHost.h"
#include "platform/forms/ModalDriver.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <exception>
#include <string>

namespace {

class AnswerFirst : public Script::Driver {
public:
    bool Active() const override { return true; }
    bool Play(const char* kind, const AnsiString&, std::type_index type, void* call) override {
        // Other dialogs are declined with false, and the type test must come before the cast,
        // because call is an untyped pointer.
        if (std::string(kind) != Script::kMessageBox || type != typeid(Script::MessageBoxCall)) return false;
        auto& box = *static_cast<Script::MessageBoxCall*>(call);
        // front() needs at least one offered button.
        box.answer = box.offered.front();
        return true;
    }
    void Record(const AnsiString&) override {}
    void Fail(const std::string& message) override { std::fprintf(stderr, "%s\n", message.c_str()); }
};

}  // namespace

int RunReaderBenchmarks(int argc, char** argv, const char* folder) {
    benchmark::Initialize(&argc, argv);
    try {
        BenchScratch scratch;
        scratch.Enter(folder);
        Platform::CreateApplicationObject(argc, argv);
        AnswerFirst driver;
        Script::SetDriver(&driver);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        // The driver is a local object, so the pointer to it is cleared while it still lives.
        Script::SetDriver(nullptr);
        Platform::DestroyApplicationObject();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
