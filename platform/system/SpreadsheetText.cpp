#include "platform/system/SpreadsheetText.h"

#include "platform/system/Files.h"
#include "platform/system/PrivateTempFile.h"
#include "platform/system/Process.h"
#include "platform/system/WorkbookSignature.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace Platform {
namespace {

constexpr char kProgram[] = "soffice";
constexpr std::chrono::milliseconds kPollInterval{50};
// Of what the program says, the end is read and a line of it shown.
constexpr std::size_t kMostOutputBytes = 16 * 1024;
constexpr std::size_t kMostSaidCharacters = 200;
constexpr char kErrorStart[] = "Error";
constexpr char kWarningStart[] = "Warning";
constexpr char kJobStart[] = "convert ";
// A BOM sheet is a few megabytes as text; more is no BOM to hold in a grid.
constexpr std::size_t kMostSheetTextBytes = std::size_t{64} << 20;
// The text filter's options: tab separated (9), double quotes (34), UTF-8
// (76), from line 1, standard cells, no quotes around every text cell, cells
// as shown, values rather than formulas, blanks kept, the first sheet only.
constexpr char kTextFilter[] = "csv:Text - txt - csv (StarCalc):9,34,76,1,,0,false,true,true,false,false,1";

// A binary workbook is read by its own filter alone: left to guess, the
// program would take a damaged one for plain text. A zip is left to the
// program to tell apart (".xlsx", ".ods"), whatever its name says.
constexpr char kBinaryWorkbookExtension[] = ".xls";
constexpr char kBinaryWorkbookFilter[] = "MS Excel 97";

bool HasBinaryWorkbookName(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == kBinaryWorkbookExtension;
}

bool ReadsAsBinaryWorkbook(const std::string& path) {
    const WorkbookSignature signature = WorkbookSignatureOfFile(path);
    return signature == WorkbookSignature::CompoundFile ||
           (signature == WorkbookSignature::None && HasBinaryWorkbookName(path));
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

// At most the last `most` bytes of a native file; empty when it cannot be read.
std::string FileTail(const std::string& path, std::size_t most) {
    File file;
    if (!file.OpenNative(path, File::Access::Read)) return {};
    const std::int64_t size = file.Size();
    if (size > static_cast<std::int64_t>(most)) file.Seek(size - static_cast<std::int64_t>(most));
    std::string bytes(most, '\0');
    bytes.resize(file.Read(bytes.data(), bytes.size()));
    return bytes;
}

// What the program last said about its failure: its last "Error" line, else
// its last line that is neither a warning nor the line that names the job;
// printable ASCII only, since it goes into a box in the system's code page.
std::string ProgramSaid(const std::string& outputFile) {
    std::istringstream lines(FileTail(outputFile, kMostOutputBytes));
    std::string line, error, other;
    while (std::getline(lines, line)) {
        std::string shown;
        for (const char c : line)
            if (c >= ' ' && c <= '~') shown += c;
        while (!shown.empty() && shown.back() == ' ') shown.pop_back();
        if (shown.empty() || shown.starts_with(kWarningStart) || shown.starts_with(kJobStart)) continue;
        (shown.starts_with(kErrorStart) ? error : other) = shown.substr(0, kMostSaidCharacters);
    }
    return error.empty() ? other : error;
}

std::string Saying(const std::string& said) { return said.empty() ? std::string() : " (it said: " + said + ")"; }

// The sheet's text, refused whole when it cannot be read or is too large.
SheetText ReadSheetFile(const std::string& path) {
    File file;
    const auto unreadable = [&file] {
        return Failure(SheetTextFailure::NoOutput,
                       std::string("The sheet ") + kProgram + " wrote cannot be read: " + file.Error());
    };
    if (!file.OpenNative(path, File::Access::Read)) return unreadable();
    const std::int64_t size = file.Size();
    if (size < 0) return unreadable();
    if (static_cast<std::uint64_t>(size) > kMostSheetTextBytes)
        return Failure(SheetTextFailure::TooLarge, "Its first sheet as text is larger than " +
                                                       std::to_string(kMostSheetTextBytes >> 20) + " MB.");
    SheetText result;
    result.text.resize(static_cast<std::size_t>(size));
    if (file.Read(result.text.data(), result.text.size()) != result.text.size() || !file.Error().empty())
        return unreadable();
    return result;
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
    if (ReadsAsBinaryWorkbook(absolute)) args.push_back(std::string("--infilter=") + kBinaryWorkbookFilter);
    for (const std::string& arg : {std::string("--convert-to"), std::string(kTextFilter), std::string("--outdir"),
                                   output, absolute})
        args.push_back(arg);
    const std::string said = work.Path() + "/said.txt";
    int error = 0;
    const int pid = StartProcessGroup(kProgram, args, work.Path(), &error, said);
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
                               " seconds and was ended" + Saying(ProgramSaid(said)) + ".");
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    const std::string written = WrittenFile(output);
    if (written.empty()) {
        const std::string words = ProgramSaid(said);
        if (status != 0)
            return Failure(SheetTextFailure::ProgramFailed,
                           std::string(kProgram) + " ended with status " + std::to_string(status) + Saying(words) +
                               ".");
        // Said nothing and wrote nothing: the way a program that handed
        // the job to another instance of itself ends.
        if (words.empty())
            return Failure(SheetTextFailure::NoOutput,
                           std::string(kProgram) +
                               " wrote no sheet and gave no reason: it could not read it as a workbook, or "
                               "handed the job to another LibreOffice.");
        return Failure(SheetTextFailure::NoOutput,
                       std::string(kProgram) + " could not read it as a workbook" + Saying(words) + ".");
    }
    return ReadSheetFile(written);
}

}  // namespace Platform
