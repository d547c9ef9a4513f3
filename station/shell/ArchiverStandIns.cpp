/*
 * Translates the argument lists written for the Windows archivers into commands for native
 * programs. Registration ties each archiver name to its translator, which matches the arguments by
 * count and position and returns an empty command for a list it does not know. Paths are turned
 * into native form on the way.
 */
#include "station/shell/ArchiverStandIns.h"

#include "platform/system/text/CodePage.h"
#include "platform/system/files/Paths.h"
#include "station/shell/ArjVolumes.h"
#include "station/shell/BoardArchivers.h"

#include <string>

namespace {

constexpr char kCabinetMaker[] = "gcab";
constexpr char kCabinetReader[] = "cabextract";
constexpr char kArjProgram[] = "arj";
constexpr char kPackFiles[] = "\\*.*";

// The bounds test comes first, so a short list gives false and is not read past its end.
bool Is(const std::vector<AnsiString>& args, std::size_t at, const char* word) {
    return at < args.size() && args[at] == word;
}

// The iconv name of the current code page, for the names of a cabinet.
std::string CodePageName() { return "CP" + std::to_string(Platform::CurrentCodePage()); }

}  // namespace

Platform::NativeCommand CabarcCommand(const std::vector<AnsiString>& args) {
    if (args.size() == 7 && Is(args, 0, "-r") && Is(args, 1, "-p") && Is(args, 2, "-P") && Is(args, 4, "n")) {
        AnsiString tree = args[6];
        // Cuts the trailing wildcard so that the folder itself is passed. The pattern has 4
        // characters, so "Board\*.*" of length 9 gives suffix 5; the text from position 6 matches
        // and "Board" remains. A bare "\*.*" gives 0 and stays whole.
        const int suffix = tree.Length() - static_cast<int>(sizeof kPackFiles - 1);
        if (suffix > 0 && tree.SubString(suffix + 1, tree.Length()) == kPackFiles) tree = tree.SubString(1, suffix);
        return {kCabinetMaker, {"-c", "-z", Platform::NativePath(args[5]), Platform::ToUtf8(tree.str())}};
    }
    if (args.size() == 3 && Is(args, 0, "-p") && Is(args, 1, "x"))
        return {kCabinetReader, {"-q", "-e", CodePageName(), "-d", ".", Platform::NativePath(args[2])}};
    return {};
}

Platform::NativeCommand ArjCommand(const std::vector<AnsiString>& args) {
    if (args.size() != 5 || !Is(args, 0, "x") || !Is(args, 1, "-y") || !Is(args, 2, "-va")) return {};
    std::string archive = Platform::NativePath(args[3]);
    ArjVolumes::Set set;
    // When SetOf refuses, the chosen path goes on unchanged; the set it may have partly filled is
    // not used.
    if (ArjVolumes::SetOf(archive, set)) archive = set.first;
    return {kArjProgram, {"x", "-y", "-va", archive, Platform::NativePath(args[4]) + "/"}};
}

void RegisterArchiverStandIns() {
    Platform::RegisterProgramStandIn(kCabinetArchiver, CabarcCommand);
    Platform::RegisterProgramStandIn(kArjArchiver, ArjCommand);
}
