#include "bench/BoardSession.h"

#include "platform/app/AppHost.h"
#include "platform/forms/Application.h"
#include "platform/forms/PaintBox.h"
#include "platform/system/Paths.h"
#include "platform/system/StringList.h"
#include "station/document/Form2.h"
#include "station/shell/Form1.h"
#include "station/view/ViewTransform.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

BoardSession::BoardSession(int& argc, char** argv) {
    // Nothing of the user's own settings is read or changed by a benchmark.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::string folder = (fs::temp_directory_path() / "wqzqrnx-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data())) throw std::runtime_error("cannot create a scratch folder");
    scratch_ = folder;
    fs::create_directories(fs::path(scratch_) / "drives");
    ::setenv("WQZQRNX_DRIVES", (fs::path(scratch_) / "drives").c_str(), 1);
    ::setenv("WQZQRNX_REGISTRY", (fs::path(scratch_) / "registry").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", scratch_.c_str(), 1);
    Platform::CreateApplicationObject(argc, argv);
    Application->CreateForm(Form1);
}

BoardSession::~BoardSession() {
    delete window_;
    Platform::DestroyApplicationObject();
    std::error_code ec;
    fs::remove_all(scratch_, ec);
}

TForm2* BoardSession::Open(const std::string& nativeFolder, int width, int height) {
    const std::string folder = fs::absolute(nativeFolder).lexically_normal().string();
    if (!fs::is_regular_file(fs::path(folder) / "LayerName.QRN"))
        throw std::runtime_error("no LayerName.QRN in " + folder);
    delete window_;
    window_ = new TForm2(Form1);
    window_->BoardFolder = Platform::WindowsPath(folder);
    window_->LayerList->LoadFromFile(Platform::WindowsPath((fs::path(folder) / "LayerName.QRN").string()));
    window_->PaintBox1->Align = alNone;
    window_->PaintBox1->SetBounds(0, 0, width, height);
    window_->DeferRedraw = true;
    LoadBoardView(window_, true);
    window_->DeferRedraw = false;
    // As a board load does: whether the board came from an object file.
    window_->UpdateLayerMenu();
    return window_;
}
