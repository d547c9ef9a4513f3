#pragma once
// Shared by the reader library's tests: the library loaded as the station
// loads it, a board folder with a parts point file, the file dialog shown at
// start, and the settings the window reads.
#include "cadreader/entry/RdCad.h"
#include "platform/system/text/AnsiString.h"
#include "platform/system/types/WinTypes.h"
#include "tests/cadreader/WorkGridFill.h"

#include <functional>
#include <vector>

namespace CadReaderTest {

// The current folder of every test, where the window keeps "$TmpDat$.tmp"
// and "$TmpEdt$.tmp".
inline constexpr char kWorkFolder[] = "C:\\CADWORK";

// The mode text the station hands RdCad.
inline constexpr char kStationMode[] = "English_non-Debug";

// The entries of the window's file dialog, counted from 1 as its filter
// index counts them.
inline constexpr int kPartsFilter = 1;
inline constexpr int kIpcFilter = 2;
inline constexpr int kPcadFilter = 3;
inline constexpr int kPadsFilter = 4;
inline constexpr int kProtelFilter = 5;
inline constexpr int kMentorFilter = 6;
inline constexpr int kZukenFilter = 7;
inline constexpr int kFabmasterFilter = 8;
inline constexpr int kCadenceFilter = 9;
inline constexpr int kAllegroFilter = 10;

// The board folder "C:\BOARD" with a parts point file; its path.
AnsiString MakeBoard();

// QzRdCad loaded by its Windows name with RdCad bound; freed when it goes.
class LoadedLibrary {
public:
    LoadedLibrary();
    ~LoadedLibrary();
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    RdCadFunction RdCad = nullptr;

private:
    HMODULE module_ = nullptr;
};

// The file dialog that the window opens when it is shown: cancelled, or a
// file chosen (the window then stays open for the modal script).
void ExpectStartDialogCancelled();
void ExpectStartDialogChooses(const AnsiString& file);
// The next open dialog of that name chooses the file, under the filter
// entry when one is given (counted from 1).
void ExpectFileChosen(const char* dialog, const AnsiString& file, int filterIndex = 0);

// The work window shown by RdCad with the grid filled; the body works on
// it, and the window is left without saving.
void WithFilledWorkWindow(const std::vector<PinRow>& rows, const std::function<void(TfrmWork&)>& body);

// Values under HKEY_LOCAL_MACHINE; ReadValue gives -1 for a missing one.
void WriteValue(const char* key, const char* name, int value);
int ReadValue(const char* key, const char* name);
inline constexpr char kLanguageKey[] = "SOFTWARE\\Corvane\\WQZQRN";
inline constexpr char kSettingsKey[] = "SoftWare\\Corvane\\ReadCad";

}  // namespace CadReaderTest
