#include "platform/system/workbook/SpreadsheetText.h"

#include "platform/system/files/Files.h"
#include "platform/system/folders/HeldTempFolder.h"
#include "platform/system/folders/PrivateTempFile.h"
#include "platform/system/process/Process.h"
#include "platform/system/workbook/WorkbookSignature.h"
#include "platform/system/workbook/ZipWorkbook.h"

#include <cctype>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace Platform {
namespace {

constexpr char kProgram[] = "soffice";
// Each run's private folder in the temporary folder.
constexpr char kFolderPrefix[] = "wq-sheet-";
// Of what the program says, the end is read and a line of it shown.
constexpr std::size_t kMostOutputBytes = 16 * 1024;
constexpr std::size_t kMostSaidCharacters = 200;
constexpr char kErrorStart[] = "Error";
constexpr char kWarningStart[] = "Warning";
constexpr char kJobStart[] = "convert ";
// The private copy of the workbook, before and after it has its extension.
constexpr char kTakenName[] = "workbook";
constexpr char kCopyStem[] = "book";
// What the program says when an allocation fails.
constexpr std::string_view kMemoryWords[] = {"bad_alloc", "Cannot allocate memory", "out of memory"};
// Ended by a signal: a crash, which memory refused is the likely cause of.
constexpr int kSignalStatus = 128;
constexpr int kFileTooLargeStatus = kSignalStatus + SIGXFSZ;
// The text filter's options: tab separated (9), double quotes (34), UTF-8
// (76), from line 1, standard cells, no quotes around every text cell, cells
// as shown, values rather than formulas, blanks kept, the first sheet only.
constexpr char kTextFilter[] = "csv:Text - txt - csv (StarCalc):9,34,76,1,,0,false,true,true,false,false,1";

// A binary workbook is read by its own filter alone: left to guess, the
// program would take a damaged one for plain text. A zip is left to the
// program to tell apart, under the extension its content gives it.
constexpr char kBinaryWorkbookExtension[] = ".xls";
constexpr char kBinaryWorkbookFilter[] = "MS Excel 97";

std::string LowerExtension(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

std::string Megabytes(std::uint64_t bytes) { return std::to_string((bytes + (1 << 20) - 1) >> 20) + " MB"; }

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

// The workbook as the program gets it: a private copy in the folder, named
// with the extension its content fits, and checked there, so that what was
// checked is what the program reads, whatever becomes of the workbook
// meanwhile. Empty, with the refusal, when it is not to be converted.
struct PrivateCopy {
    std::string path;
    bool binaryFilter = false;
    SheetText refusal;
};

SheetText LargerThanTaken(std::uintmax_t size, const SpreadsheetLimits& limits) {
    return Failure(SheetTextFailure::TooLarge, "It is " + Megabytes(size) + ", larger than any workbook taken here (" +
                                                   Megabytes(limits.unpackedBytes) + ").");
}

PrivateCopy CopyForProgram(const std::string& workbook, const std::string& folder, const SpreadsheetLimits& limits) {
    namespace fs = std::filesystem;
    PrivateCopy copy;
    std::error_code error;
    // A workbook too large is refused before it is copied, its copy again.
    const std::uintmax_t size = fs::file_size(workbook, error);
    if (error) {
        copy.refusal = Failure(SheetTextFailure::Unreadable, "It cannot be read: " + error.message() + ".");
        return copy;
    }
    if (size > limits.unpackedBytes) {
        copy.refusal = LargerThanTaken(size, limits);
        return copy;
    }
    const std::string taken = folder + "/" + kTakenName;
    const std::uintmax_t copied = fs::copy_file(workbook, taken, error) ? fs::file_size(taken, error) : 0;
    if (error) {
        copy.refusal = Failure(SheetTextFailure::Unreadable, "It cannot be read: " + error.message() + ".");
        return copy;
    }
    if (copied > limits.unpackedBytes) {
        copy.refusal = LargerThanTaken(copied, limits);
        return copy;
    }
    const WorkbookSignature signature = WorkbookSignatureOfFile(taken);
    std::string extension = LowerExtension(workbook);
    if (signature == WorkbookSignature::CompoundFile) extension = kBinaryWorkbookExtension;
    if (signature == WorkbookSignature::Zip) {
        const ZipWorkbookCheck zip = CheckZipWorkbook(taken);
        if (!zip.readable) {
            copy.refusal = Failure(SheetTextFailure::NotAWorkbook,
                                   "It is a zip whose directory cannot be read (" + zip.detail + "): no workbook.");
            return copy;
        }
        if (zip.unpackedBytes > limits.unpackedBytes) {
            copy.refusal = Failure(SheetTextFailure::TooLarge,
                                   "Its zip entries unpack to " + Megabytes(zip.unpackedBytes) + ", more than the " +
                                       Megabytes(limits.unpackedBytes) + " a workbook may take here.");
            return copy;
        }
        extension = ZipWorkbookExtension(zip.kind);
    }
    // Without a signature only a name can make it a workbook.
    copy.binaryFilter = extension == kBinaryWorkbookExtension;
    copy.path = folder + "/" + kCopyStem + extension;
    fs::rename(taken, copy.path, error);
    if (error) {
        copy.refusal = Failure(SheetTextFailure::NoTempFolder, "Its private copy cannot be named: " + error.message() + ".");
        copy.path.clear();
    }
    return copy;
}

// The program stops writing at its file-size bound, by the signal or, where
// it lets the signal pass, by a failed write, and may still end well: a
// sheet that reached the bound is cut.
bool ReachedFileSizeLimit(int status, const std::string& written, const SpreadsheetLimits& limits) {
    if (status == kFileTooLargeStatus) return true;
    std::error_code error;
    return !written.empty() && limits.child.fileSizeBytes > 0 &&
           std::filesystem::file_size(written, error) >= limits.child.fileSizeBytes && !error;
}

bool SaidMemory(const std::string& outputFile) {
    const std::string said = FileTail(outputFile, kMostOutputBytes);
    for (const std::string_view words : kMemoryWords)
        if (said.find(words) != std::string::npos) return true;
    return false;
}

// A run that ended without a sheet, or with a status that makes its sheet
// one it did not finish.
SheetText RunFailure(int status, const std::string& said, const SpreadsheetLimits& limits) {
    const std::string words = ProgramSaid(said);
    if (status != 0) {
        std::string detail = std::string(kProgram) + " ended with status " + std::to_string(status) + Saying(words) + ".";
        if (SaidMemory(said) || status > kSignalStatus)
            detail += " It may have needed more memory than the " + Megabytes(limits.child.addressSpaceBytes) +
                      " it may take here.";
        return Failure(SheetTextFailure::ProgramFailed, detail);
    }
    // Said nothing and wrote nothing: the way a program that handed the
    // job to another instance of itself ends.
    if (words.empty())
        return Failure(SheetTextFailure::NoOutput,
                       std::string(kProgram) +
                           " wrote no sheet and gave no reason: it could not read it as a workbook, or "
                           "handed the job to another LibreOffice.");
    return Failure(SheetTextFailure::NoOutput, std::string(kProgram) + " could not read it as a workbook" + Saying(words) + ".");
}

}  // namespace

SheetText::SheetText() = default;
SheetText::~SheetText() = default;
SheetText::SheetText(SheetText&&) noexcept = default;
SheetText& SheetText::operator=(SheetText&&) noexcept = default;

SheetText ConvertFirstSheet(const std::string& workbook, const SpreadsheetLimits& limits) {
    RemoveLeftTempFolders(kFolderPrefix);
    auto work = std::make_unique<HeldTempFolder>(kFolderPrefix);
    if (work->Path().empty())
        return Failure(SheetTextFailure::NoTempFolder,
                       "No private folder can be made in " + PrivateTempFile::Folder() + ": " + work->Error());
    const std::string profile = work->Path() + "/profile";
    const std::string output = work->Path() + "/out";
    std::error_code madeOutput;
    if (!std::filesystem::create_directory(output, madeOutput))
        return Failure(SheetTextFailure::NoTempFolder, "No output folder can be made in " + work->Path() + ": " +
                                                           madeOutput.message());
    const std::string absolute = std::filesystem::absolute(workbook).lexically_normal().string();
    PrivateCopy copy = CopyForProgram(absolute, work->Path(), limits);
    if (copy.path.empty()) return std::move(copy.refusal);
    std::vector<std::string> args = {"--headless", "--norestore", "--nolockcheck",
                                     "-env:UserInstallation=" + FileUrl(profile)};
    if (copy.binaryFilter) args.push_back(std::string("--infilter=") + kBinaryWorkbookFilter);
    for (const std::string& arg : {std::string("--convert-to"), std::string(kTextFilter), std::string("--outdir"),
                                   output, copy.path})
        args.push_back(arg);
    const std::string said = work->Path() + "/said.txt";
    Child program = StartChild(kProgram, args,
                               {.folder = work->Path(),
                                .ownGroup = true,
                                .outputFile = said,
                                .limits = limits.child,
                                .timedWait = true});
    if (!program.Started()) {
        if (program.ProgramMissing())
            return Failure(SheetTextFailure::ProgramMissing,
                           std::string("LibreOffice Calc (") + kProgram +
                               ") is not installed: install the package " + kSpreadsheetPackage + ".");
        return Failure(SheetTextFailure::ProgramFailed,
                       std::string(kProgram) + " cannot be started: " + std::strerror(program.Error()));
    }
    const std::optional<int> ended = program.Wait({.limit = limits.time, .paint = true, .endAtLimit = true});
    if (!ended)
        return Failure(SheetTextFailure::TimedOut,
                       std::string(kProgram) + " did not finish within " +
                           std::to_string(std::chrono::duration_cast<std::chrono::seconds>(limits.time).count()) +
                           " seconds and was ended" + Saying(ProgramSaid(said)) + ".");
    const int status = *ended;
    const std::string written = WrittenFile(output);
    if (ReachedFileSizeLimit(status, written, limits))
        return Failure(SheetTextFailure::TooLarge, "Its first sheet as text is larger than the " +
                                                       Megabytes(limits.child.fileSizeBytes) + " " + kProgram +
                                                       " may write here, so it was ended.");
    if (written.empty() || status != 0) return RunFailure(status, said, limits);
    SheetText result;
    result.sheetFile = written;
    result.folder = std::move(work);
    return result;
}

}  // namespace Platform
