#include "station/output/UniversalWriters.h"

#include "platform/system/files/AtomicFile.h"
#include "platform/system/files/Files.h"
#include "platform/system/files/SysFiles.h"

#include <array>
#include <memory>
#include <unordered_map>

UniversalWriter UniversalWriterOf(std::uint32_t code) {
    static constexpr std::array<UniversalWriter, 14> kWriters = {
        nullptr,
        WriteAtgProgram,               // 1 ATG A2000
        WriteAtgA1000Program,          // 2 ATG A1000
        WriteManiaProgram,             // 3
        WriteCircuitLineProgram,       // 4
        WriteLmProgram,                // 5
        WriteTecnostWpv680SdProgram,   // 6
        WriteTecnostWpv680DdProgram,   // 7
        WriteTecnostWpv6800SdProgram,  // 8
        WriteTecnostWpv6800DdProgram,  // 9
        WriteTerenixProgram,           // 10
        WriteCorvaneProgram,           // 11
        WriteEctProgram,               // 12
        WriteForeverProgram,           // 13
    };
    return code < kWriters.size() ? kWriters[code] : nullptr;
}

UniversalTest::WriterResult WriteCorvaneProgram(const AnsiString& saveDir, const AnsiString& fileName, int count,
                                                BoardRecords::POINT_FILE_HEADER& header,
                                                BoardRecords::POINT_DATA* points, float downXShift, float downYShift,
                                                float upXShift, float upYShift) {
    return {WriteUniversalTestProgram(saveDir, fileName, count, header, points, downXShift, downYShift, upXShift,
                                      upYShift)};
}

namespace UniversalTest {

int ReadBackRecordFile(const WriterArguments& a, RecordFile& file) {
    if (a.saveDir.IsEmpty() || a.fileName.IsEmpty() || !DirectoryExists(a.saveDir)) return Failed;
    const int written = WriteUniversalTestProgram(a.saveDir, a.fileName, a.count, a.header, a.points, a.downXShift,
                                                  a.downYShift, a.upXShift, a.upYShift);
    if (written < Written) return written;
    return ReadUniversalTestFile(a.saveDir, file.header, file.records) ? Written : Failed;
}

AnsiString TesterFolder(const AnsiString& saveDir, const AnsiString& fileName) { return saveDir + "\\" + fileName; }

void ForEachNet(std::vector<UNIV_TEST_RECORD>& records, const NetRecordStep& record, const NetEndStep& endOfNet) {
    // The first record of a net not done is the first of its net in the file,
    // and every later record of that net follows it: each net's records in
    // file order, the nets in the order of their first records.
    std::unordered_map<std::int32_t, std::size_t> netIndex;
    std::vector<std::vector<std::size_t>> nets;
    for (std::size_t i = 0; i < records.size(); ++i) {
        records[i].Work = 0;
        const auto [at, added] = netIndex.try_emplace(records[i].Net, nets.size());
        if (added) nets.emplace_back();
        nets[at->second].push_back(i);
    }
    std::uint32_t n = 0;
    for (const auto& members : nets) {
        ++n;
        for (std::size_t m = 0; m < members.size(); ++m) {
            UNIV_TEST_RECORD& r = records[members[m]];
            record(r, n, m == 0);
            r.Work = 1;
        }
        if (endOfNet) endOfNet(n);
    }
}

std::string TextModeBytes(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (const char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

void TesterFiles::Refuse(std::optional<TesterNotice> why) {
    refused = true;
    if (why) notices.push_back(std::move(*why));
}

namespace {

// The files' paths in the folder, with the files of an earlier run deleted.
std::vector<AnsiString> DeleteOldFiles(const AnsiString& folder, const std::vector<TesterFile>& files) {
    std::vector<AnsiString> paths;
    for (const TesterFile& f : files) {
        paths.push_back(folder + "\\" + f.name);
        if (!f.updatedInPlace && FileExists(paths.back())) DeleteFile(paths.back());
    }
    return paths;
}

// The bytes of a file updated in place, to put back when the run fails;
// none for a new file. False when the file is there but cannot be read or
// written where it lies.
bool KeepOldBytes(const AnsiString& path, std::optional<std::string>& old) {
    if (!FileExists(path)) return true;
    Platform::File file;
    if (!file.Open(path, Platform::File::Access::ReadWrite)) return false;
    const std::int64_t size = file.Size();
    if (size < 0) return false;
    old.emplace(static_cast<std::size_t>(size), '\0');
    return file.Read(old->data(), old->size()) == old->size();
}

// The files put in place before `failedAt` go again: a new file is deleted,
// an updated one gets its old bytes back.
void TakeBack(const std::vector<AnsiString>& paths, const std::vector<std::optional<std::string>>& old,
              std::size_t failedAt) {
    for (std::size_t done = 0; done < failedAt; ++done) {
        if (old[done]) Platform::WriteFileAtomically(paths[done], *old[done]);
        else DeleteFile(paths[done]);
    }
}

}  // namespace

bool WriteTesterFiles(const AnsiString& folder, const std::vector<TesterFile>& files, const TesterFile** failed) {
    const std::vector<AnsiString> paths = DeleteOldFiles(folder, files);
    std::vector<std::optional<std::string>> old(files.size());
    const auto fail = [&](std::size_t i) {
        if (failed) *failed = &files[i];
        return false;
    };
    // Every file is written and sealed before the first is put in place; the
    // writers that are left discard their temporary files.
    std::vector<std::unique_ptr<Platform::AtomicFileWriter>> writers;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (files[i].updatedInPlace && !KeepOldBytes(paths[i], old[i])) return fail(i);
        writers.push_back(std::make_unique<Platform::AtomicFileWriter>());
        if (!writers.back()->Begin(paths[i])) return fail(i);
        writers.back()->Write(files[i].bytes);
        if (!writers.back()->Seal()) return fail(i);
    }
    for (std::size_t i = 0; i < writers.size(); ++i) {
        if (writers[i]->Commit()) continue;
        TakeBack(paths, old, i);
        return fail(i);
    }
    return true;
}

WriterResult WriteTesterProgram(const WriterArguments& args, const TesterFilesBuilder& build) {
    RecordFile file;
    const int start = ReadBackRecordFile(args, file);
    if (start != Written) return {start};
    TesterFiles made = build(file);
    const AnsiString folder = made.folder.value_or(TesterFolder(args.saveDir, args.fileName));
    WriterResult result{Failed, std::move(made.notices)};
    if (made.refused) {
        DeleteOldFiles(folder, made.files);
        return result;
    }
    const bool nothing = file.records.empty() && !made.madeWithoutRecords;
    if (nothing)
        for (TesterFile& f : made.files) f.bytes.clear();
    const TesterFile* failed = nullptr;
    if (!WriteTesterFiles(folder, made.files, &failed)) {
        if (failed && failed->notWritten) result.notices.push_back(*failed->notWritten);
        return result;
    }
    result.code = nothing ? NothingToWrite : Written;
    return result;
}

}  // namespace UniversalTest
