#include "platform/system/SpreadsheetText.h"

#include "platform/system/PrivateTempFile.h"
#include "platform/system/Process.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>
#include <vector>

namespace Platform {
namespace {

constexpr char kProgram[] = "soffice";
constexpr std::chrono::milliseconds kPollInterval{50};
// The text filter's options: tab separated (9), double quotes (34), UTF-8
// (76), from line 1, standard cells, no quotes around every text cell, cells
// as shown, values rather than formulas, blanks kept, the first sheet only.
constexpr char kTextFilter[] = "csv:Text - txt - csv (StarCalc):9,34,76,1,,0,false,true,true,false,false,1";

// A workbook named ".xls" is read by the binary workbook filter alone: left
// to guess, the program would take a damaged workbook for plain text.
constexpr char kBinaryWorkbookExtension[] = ".xls";
constexpr char kBinaryWorkbookFilter[] = "MS Excel 97";

bool HasBinaryWorkbookName(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == kBinaryWorkbookExtension;
}

// The folder as a file URL: every byte but the unreserved ones and "/" escaped.
std::string FileUrl(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 0xF];
        }
    }
    return url;
}

SheetText Failure(SheetTextFailure kind, std::string detail) {
    SheetText result;
    result.failure = kind;
    result.detail = std::move(detail);
    return result;
}

// The one file the conversion wrote into the folder, empty when none.
std::string WrittenFile(const std::string& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file(error)) return entry.path().string();
    return {};
}

}  // namespace

SheetText ReadFirstSheetAsText(const std::string& workbook, std::chrono::milliseconds timeLimit) {
    PrivateTempFolder work("wq-sheet-");
    if (work.Path().empty())
        return Failure(SheetTextFailure::NoTempFolder,
                       "No private folder can be made in " + PrivateTempFile::Folder() + ": " + work.Error());
    const std::string profile = work.Path() + "/profile";
    const std::string output = work.Path() + "/out";
    std::error_code madeOutput;
    if (!std::filesystem::create_directory(output, madeOutput))
        return Failure(SheetTextFailure::NoTempFolder, "No output folder can be made in " + work.Path() + ": " +
                                                           madeOutput.message());
    const std::string absolute = std::filesystem::absolute(workbook).lexically_normal().string();
    std::vector<std::string> args = {"--headless", "--norestore", "--nolockcheck",
                                     "-env:UserInstallation=" + FileUrl(profile)};
    if (HasBinaryWorkbookName(absolute)) args.push_back(std::string("--infilter=") + kBinaryWorkbookFilter);
    for (const std::string& arg : {std::string("--convert-to"), std::string(kTextFilter), std::string("--outdir"),
                                   output, absolute})
        args.push_back(arg);
    int error = 0;
    const int pid = StartProcessGroup(kProgram, args, work.Path(), &error);
    if (pid < 0) {
        if (error == ENOENT)
            return Failure(SheetTextFailure::ProgramMissing,
                           std::string("LibreOffice Calc (") + kProgram +
                               ") is not installed: install the package " + kSpreadsheetPackage + ".");
        return Failure(SheetTextFailure::ProgramFailed,
                       std::string(kProgram) + " cannot be started: " + std::strerror(error));
    }
    const auto deadline = std::chrono::steady_clock::now() + timeLimit;
    int status = 0;
    while (!ProcessHasEnded(pid, status)) {
        if (std::chrono::steady_clock::now() >= deadline) {
            EndProcessGroup(pid);
            return Failure(SheetTextFailure::TimedOut,
                           std::string(kProgram) + " did not finish within " +
                               std::to_string(std::chrono::duration_cast<std::chrono::seconds>(timeLimit).count()) +
                               " seconds and was ended.");
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    const std::string written = WrittenFile(output);
    if (written.empty()) {
        if (status != 0)
            return Failure(SheetTextFailure::ProgramFailed,
                           std::string(kProgram) + " ended with status " + std::to_string(status) + ".");
        return Failure(SheetTextFailure::NoOutput, std::string(kProgram) + " could not read it as a workbook.");
    }
    std::ifstream in(written, std::ios::binary);
    SheetText result;
    result.text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return result;
}

}  // namespace Platform
