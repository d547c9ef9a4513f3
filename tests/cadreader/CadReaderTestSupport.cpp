/*
 * Sets up what the reader tests stand on: a work folder entered before a test and left after it, a
 * board folder with a zero-filled parts file, the library's entry point and registry values.
 * Dialogs and windows are answered by script, so the file choice and the window's script are
 * queued before RdCad is called, and the script closes the window so that the call can return.
 * WithFilledWorkWindow joins these steps for tests that need a filled grid.
 */
#include "tests/cadreader/CadReaderTestSupport.h"

#include "cadreader/work/WorkForm.h"
#include "cadreader/work/WorkState.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/script/Script.h"
#include "platform/system/files/AtomicFile.h"
#include "platform/system/program/DynLoad.h"
#include "platform/system/files/Paths.h"
#include "platform/system/registry/Registry.h"
#include "platform/system/files/SysFiles.h"
#include "platform/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace CadReaderTest {

namespace {

// The window keeps its temporary files in the current folder: each test
// gets its own, so that tests running side by side never share them.
std::filesystem::path& FolderBeforeTest() {
    static std::filesystem::path folder;
    return folder;
}

const int kWorkFolderHooks = Platform::Testing::AddTestHooks({
    [] {
        // Saved before the folder changes, since the second hook returns to it.
        FolderBeforeTest() = std::filesystem::current_path();
        ForceDirectories(kWorkFolder);
        std::filesystem::current_path(Platform::NativePath(kWorkFolder));
    },
    [] { std::filesystem::current_path(FolderBeforeTest()); },
});

}  // namespace

AnsiString MakeBoard() {
    EXPECT_TRUE(ForceDirectories("C:\\BOARD"));
    const AnsiString parts = "C:\\BOARD\\PartsW.QRN";
    EXPECT_TRUE(Platform::WriteFileAtomically(parts, std::string(352, '\0')));
    return parts;
}

LoadedLibrary::LoadedLibrary() {
    module_ = LoadLibraryA("QzRdCad.dll");
    EXPECT_NE(module_, nullptr) << Platform::LastErrorText();
    // After a failed load RdCad keeps its null, and the check below reports that too.
    if (module_) RdCad = reinterpret_cast<RdCadFunction>(GetProcAddress(module_, "RdCad"));
    EXPECT_NE(RdCad, nullptr);
}

LoadedLibrary::~LoadedLibrary() {
    if (module_) FreeLibrary(module_);
}

void ExpectStartDialogCancelled() {
    Script::expectDialog<TOpenDialog>(Script::kOpenDialog, [](TOpenDialog&) { return false; }, "OpenFile1");
}

void ExpectStartDialogChooses(const AnsiString& file) { ExpectFileChosen("OpenFile1", file); }

void ExpectFileChosen(const char* dialog, const AnsiString& file, int filterIndex) {
    Script::expectDialog<TOpenDialog>(
        Script::kOpenDialog,
        [file, filterIndex](TOpenDialog& d) {
            d.FileName = file;
            // Entries count from 1, so the default 0 leaves the dialog's own entry in place.
            if (filterIndex > 0) d.FilterIndex = filterIndex;
            return true;
        },
        dialog);
}

void WithFilledWorkWindow(const std::vector<PinRow>& rows, const std::function<void(TfrmWork&)>& body) {
    const AnsiString parts = MakeBoard();
    ExpectStartDialogChooses(parts);
    Script::expectModal("frmWork", [&](TForm& form) {
        auto& work = static_cast<TfrmWork&>(form);
        FillWorkGrid(work, rows);
        Application->ProcessMessages();
        body(work);
        // With the flag cleared, Exit has no unsaved rows to ask about; no answer to that question
        // is queued here.
        QzRdCad::DataModified = false;
        work.btnExit->Click();
    });
    EXPECT_EQ(RdCad(parts.c_str(), 0, 0, 0, 0, "English_non-Debug"), 0);
}

void WriteValue(const char* key, const char* name, int value) {
    TRegistry registry;
    registry.RootKey = HKEY_LOCAL_MACHINE;
    // A failed ASSERT leaves only this function: nothing is written and the calling test runs on.
    ASSERT_TRUE(registry.OpenKey(key, true));
    registry.WriteInteger(name, value);
}

int ReadValue(const char* key, const char* name) {
    TRegistry registry;
    registry.RootKey = HKEY_LOCAL_MACHINE;
    // A missing key and a missing value give the same -1, as does a stored -1.
    if (!registry.OpenKeyReadOnly(key) || !registry.ValueExists(name)) return -1;
    return registry.ReadInteger(name);
}

}  // namespace CadReaderTest
