/*
 * Gives fuzz targets one board window, kept for the whole process, and a scratch board folder to
 * load into it. The first call that needs the session builds it: folders, environment, application
 * object, modal answers, then the forms. A target usually empties the folder, puts its files there
 * and calls LoadAndDraw, which reads and draws them in the same window each time. State therefore
 * carries over between runs unless it is reset here. End takes the window down in order; a plain
 * exit() goes through EndAtExit.
 */
#include "tests/fuzz/FuzzBoard.h"

#include "platform/app/AppHost.h"
#include "platform/forms/Application.h"
#include "platform/forms/ModalDriver.h"
#include "platform/forms/PaintBox.h"
#include "platform/system/files/Paths.h"
#include "platform/system/text/StringList.h"
#include "platform/system/types/SysErrors.h"
#include "station/document/Form2.h"
#include "station/import/SelLoadSideForm.h"
#include "station/repair/KeyInForm.h"
#include "station/shell/Form1.h"
#include "station/view/Renderer.h"
#include "station/view/ViewTransform.h"
#include "tests/fuzz/FuzzAnswers.h"
#include "tests/fuzz/FuzzFiles.h"
#include "support/BoardFixture.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

namespace FuzzBoard {
namespace {

// A surface a little larger than the overview's: every figure is clipped
// somewhere, and a run is quick.
constexpr int kViewWidth = 96;
constexpr int kViewHeight = 64;
constexpr int kSoundBoardSide = 1;
// Begins with a slash because it is appended to the scratch folder as a string; joined with the
// path operator "/", an absolute right side would replace the left.
constexpr char kTemporaryFolder[] = "/tmp";

struct Session {
    std::string scratch;
    std::string board;
    TForm2* window = nullptr;
};

// Stays set after End, with a null window, so the session is built once per process.
Session* current = nullptr;

// A fuzzer ends by exit(), when the threads' own storage that Qt's fonts
// use is already gone: neither the windows nor the application object can
// be taken down then. The scratch folder goes, and the process ends with
// the status it was given without running the later exit handlers.
void EndAtExit(int status, void*) {
    // After End the window is null: the folder is still removed, but the remaining exit handlers
    // run as usual.
    if (!current) return;
    std::error_code ec;
    fs::remove_all(current->scratch, ec);
    if (current->window) std::_Exit(status);
}

// The environment is set before the application object is made, because Qt reads its platform
// choice when it starts.
Session& TheSession() {
    if (current) return *current;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // mkdtemp replaces the six X's in place, so the string then holds the real folder name.
    std::string folder = (fs::temp_directory_path() / "wqzqrnx-fuzz-XXXXXX").string();
    if (!::mkdtemp(folder.data())) throw std::runtime_error("cannot create a scratch folder");
    current = new Session;
    current->scratch = folder;
    current->board = folder + "/drives/c/BOARD";
    fs::create_directories(current->board);
    ::setenv("WQZQRNX_DRIVES", (fs::path(folder) / "drives").c_str(), 1);
    ::setenv("WQZQRNX_REGISTRY", (fs::path(folder) / "registry").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    // The private temporary files of the readers, where a left one is seen.
    fs::create_directories(current->scratch + kTemporaryFolder);
    ::setenv("TMPDIR", (current->scratch + kTemporaryFolder).c_str(), 1);
    // Static, since Qt's application classes keep references to argc and argv beyond this call.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    Platform::CreateApplicationObject(argc, argv);
    ::on_exit(EndAtExit, nullptr);
    // Installed before the forms are made, so a modal call during their creation is answered too.
    FuzzAnswers::Install();
    // The main window and the forms the board window's commands use, as the
    // program makes them at start.
    Application->CreateForm(Form1);
    Application->CreateForm(KeyInForm);
    Application->CreateForm(SelLoadSideForm);
    current->window = new TForm2(Form1);
    current->window->BoardFolder = Platform::WindowsPath(current->board);
    // Without alignment the paint box keeps the small size set next, whatever the size of its
    // form.
    current->window->PaintBox1->Align = alNone;
    current->window->PaintBox1->SetBounds(0, 0, kViewWidth, kViewHeight);
    return *current;
}

RenderOptions EverythingShown() {
    RenderOptions options;
    options.light = false;
    options.lines = true;
    options.showAps = options.showParts = options.checkPartsId = true;
    return options;
}

}  // namespace

const std::string& ScratchFolder() { return TheSession().scratch; }

// Not to be called after End, when there is no window to refer to.
TForm2& Window() { return *TheSession().window; }

const std::string& BoardFolder() { return TheSession().board; }

// Removes what the folder holds but not the folder itself, to which the window's BoardFolder still
// points.
const std::string& FreshFolder() {
    Session& s = TheSession();
    for (const auto& entry : fs::directory_iterator(s.board)) fs::remove_all(entry.path());
    return s.board;
}

void Put(const std::string& relative, std::string_view bytes) {
    FuzzFiles::WriteNative(TheSession().board + "/" + relative, bytes);
}

// Two flashes, a line between their centres and a triangle, on nets 1 and 2. Polygon yields
// several records, so they are added one by one.
std::string SoundLayer() {
    using namespace BoardFixture;
    using namespace BoardRecords;
    Layer layer{"SOUND", LayerTypeSignalBottom, {}};
    layer.records.push_back(Flash({.x = 100, .y = 100, .halfX = 20, .net = 1}));
    layer.records.push_back(Flash({.x = 400, .y = 300, .halfX = 30, .halfY = 10, .shape = ShapeRectangle, .net = 2}));
    layer.records.push_back(Line({.from = {100, 100}, .to = {400, 300}, .halfWidth = 4, .net = 1}));
    for (const IMAGE_OBJ_DATA& r : Polygon({.vertices = {{0, 0}, {50, 0}, {50, 60}}, .net = 2})) layer.records.push_back(r);
    return LayerFileBytes(layer);
}

// The points lie on SoundLayer's figures: (100, 100) and (400, 300) are the flash centres, (0, 0)
// and (50, 60) corners of the triangle. The bytes are built once and copied out.
std::string SoundApsFile() {
    using namespace BoardFixture;
    static const std::string bytes = PointFileBytes({
        ApsPoint({.x = 100, .y = 100, .chnb = 1, .net = 1}),
        ApsPoint({.x = 400, .y = 300, .chnb = 2, .net = 2}),
        ApsPoint({.x = 0, .y = 0, .chnb = 3, .net = 2, .side = BoardRecords::PointSideBottom}),
        ApsPoint({.x = 50, .y = 60, .chnb = 4, .net = 2, .name = "U1-1"}),
    });
    return bytes;
}

TForm2& OpenSoundBoard() {
    FreshFolder();
    Put("LayerName.QRN", "TOP\r\n");
    Put("TOP/QRNW.QZL", SoundLayer());
    Put("ApsW.QRN", SoundApsFile());
    return LoadAndDraw(kSoundBoardSide);
}

TForm2& LoadAndDraw(int side) {
    Session& s = TheSession();
    TForm2& window = *s.window;
    // A list that cannot be read leaves no layers, rather than those of the run before.
    try {
        window.LayerList->LoadFromFile(Platform::WindowsPath(s.board + "/LayerName.QRN"));
    } catch (const std::exception&) {
        window.LayerList->Clear();
    }
    window.Side = side;
    window.DeferRedraw = true;
    LoadBoardView(&window, true);
    window.DeferRedraw = false;
    // Nets 1 and 2 are the ones the sound board uses, so its figures belong to marked nets when
    // drawn.
    window.MarkedNets[0] = 1;
    window.MarkedNets[1] = 2;
    Draw(window);
    return window;
}

// The variable is looked up at the first call only; setting it later changes nothing.
void Trace(const std::string& text) {
    static const bool tracing = std::getenv("WQ_FUZZ_TRACE") != nullptr;
    if (tracing) std::fprintf(stderr, "  %s\n", text.c_str());
}

// Call it once the target's readers are done: whatever is in the folder, even an empty file,
// aborts the run.
void CheckNoTemporaryFiles(const char* target) {
    const fs::path folder = TheSession().scratch + kTemporaryFolder;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::fprintf(stderr, "%s left the temporary file %s\n", target, entry.path().c_str());
        std::abort();
    }
}

// Swallows the program's own Exception, which a command may raise on bad input; an exception of an
// unrelated type goes on to the caller.
void RunCommand(const std::function<void()>& command) {
    try {
        command();
    } catch (const Exception&) {
    }
}

void Draw(TForm2& window) { DrawBoard(&window, EverythingShown()); }

// The window goes before the application object it depends on, and the driver last, so modal calls
// during the teardown are still answered. A second call does nothing.
void End() {
    if (!current || !current->window) return;
    delete current->window;
    current->window = nullptr;
    Platform::DestroyApplicationObject();
    Script::SetDriver(nullptr);
}

}  // namespace FuzzBoard
