#include "bench/BoardSession.h"

#include "bench/EscapeEverything.h"

#include "platform/app/AppHost.h"
#include "platform/forms/Application.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/PaintBox.h"
#include "platform/system/files/Paths.h"
#include "platform/system/text/StringList.h"
#include "station/document/Form2.h"
#include "station/document/SelLayerFile.h"
#include "station/shell/Form1.h"
#include "station/view/ViewTransform.h"

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace fs = std::filesystem;

namespace {

using OpeningClock = std::chrono::steady_clock;

// Answers the layer dialog with OK as it is shown, noting when; every other
// call takes its Escape answer.
class LayerDialogOk : public EscapeEverything {
public:
    bool Play(const char* kind, const AnsiString& name, std::type_index type, void* call) override {
        if (std::string_view(kind) != Script::kModalForm || name != "SelLayerFile")
            return EscapeEverything::Play(kind, name, type, call);
        okAt = OpeningClock::now();
        static_cast<TSelLayerFile*>(static_cast<TForm*>(call))->OKBtn->Click();
        return true;
    }
    OpeningClock::time_point okAt;
};

// The longest a board may take to be drawn before the opening counts as failed.
constexpr std::chrono::seconds kLongestOpening{60};

}  // namespace

BoardSession::BoardSession(int& argc, char** argv, int screenWidth, int screenHeight)
    : scratch_(screenWidth, screenHeight) {
    Platform::CreateApplicationObject(argc, argv);
    Application->CreateForm(Form1);
}

BoardSession::~BoardSession() {
    delete window_;
    Platform::DestroyApplicationObject();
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

BoardSession::UserOpening BoardSession::OpenAsUser(const std::string& nativeFolder, int width, int height) {
    const fs::path folder = fs::absolute(nativeFolder).lexically_normal();
    if (!fs::is_regular_file(folder / "LayerName.QRN")) throw std::runtime_error("no LayerName.QRN in " + folder.string());
    LayerDialogOk answers;
    Script::SetDriver(&answers);
    if (!Form1->Visible.get()) {
        Form1->SetBounds(0, 0, width, height);
        Form1->Show();
    }
    // As the board picker hands the board to the main window.
    Form1->DataFolder = Platform::WindowsPath(folder.parent_path().string());
    Form1->BoardName = folder.filename().string().c_str();
    Form1->BoardPath = (Form1->DataFolder + "\\" + Form1->BoardName).UpperCase();
    Form1->OpenBoard();
    // A new board window loads and draws the board at its first paint; a
    // reused one has drawn it by now.
    const auto deadline = OpeningClock::now() + kLongestOpening;
    while (!(Form2 && Form2->BackBuffer) && OpeningClock::now() < deadline) Application->ProcessMessages();
    const auto drawn = OpeningClock::now();
    Script::SetDriver(nullptr);
    if (!Form2 || !Form2->BackBuffer) throw std::runtime_error("the board was not drawn: " + folder.string());
    return {std::chrono::duration<double, std::milli>(drawn - answers.okAt).count(), Form2->BackBuffer->Width,
            Form2->BackBuffer->Height};
}
