/*
 * Reads layer names from the file in ArgText2 when ArgText3 holds a mode keyword, then raises that
 * keyword's flag.
 */
#include "converter/entry/ConverterState.h"
#include "converter/job/ImportJob.h"

#include "platform/system/files/SysFiles.h"
#include "platform/system/files/TextFiles.h"

namespace {
constexpr const char* kSelectKeyword = "User_Select";
constexpr const char* kReloadKeyword = "User_Reload";
}  // namespace

void ReadModeList() {
    const bool select = ArgText3 == kSelectKeyword;
    if (!select && !(ArgText3 == kReloadKeyword)) return;
    // The list is read only when the caller names one that exists.
    Platform::TextReader list;
    if (!FileExists(ArgText2) || !list.Open(ArgText2)) return;
    AnsiString line;
    while (LayerSelectCount() < kLayerSelectMax && list.ReadLine(line)) LayerSelectList.push_back(line.Trim());
    list.Close();
    if (!LayerSelectList.empty()) (select ? SelectMode : ReloadMode) = true;
    // Both are emptied so that ConvertByType, which takes the first non-empty text, does not meet
    // the list path or keyword.
    ArgText2 = "";
    ArgText3 = "";
}
