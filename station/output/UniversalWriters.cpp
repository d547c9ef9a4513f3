#include "station/output/UniversalWriters.h"

#include "platform/system/AtomicFile.h"
#include "platform/system/SysFiles.h"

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

WriterResult RefusedWith(TesterNotice why) { return {Failed, {std::move(why)}}; }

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

namespace {

// The files' paths in the folder, with the files of an earlier run deleted.
std::vector<AnsiString> DeleteOldFiles(const AnsiString& folder, const std::vector<TesterFile>& files) {
    std::vector<AnsiString> paths;
    for (const TesterFile& f : files) {
        paths.push_back(folder + "\\" + f.name);
        if (FileExists(paths.back())) DeleteFile(paths.back());
    }
    return paths;
}

}  // namespace

bool WriteTesterFiles(const AnsiString& folder, const std::vector<TesterFile>& files) {
    const std::vector<AnsiString> paths = DeleteOldFiles(folder, files);
    // Every file written before the first is put in place; the writers that
    // are left discard their temporary files.
    std::vector<std::unique_ptr<Platform::AtomicFileWriter>> writers;
    for (std::size_t i = 0; i < files.size(); ++i) {
        writers.push_back(std::make_unique<Platform::AtomicFileWriter>());
        if (!writers.back()->Begin(paths[i])) return false;
        writers.back()->Write(files[i].bytes);
    }
    for (std::size_t i = 0; i < writers.size(); ++i) {
        if (writers[i]->Commit()) continue;
        for (std::size_t done = 0; done < i; ++done) DeleteFile(paths[done]);
        return false;
    }
    return true;
}

WriterResult WriteTesterProgram(const WriterArguments& args, const TesterFilesBuilder& build) {
    RecordFile file;
    const int start = ReadBackRecordFile(args, file);
    if (start != Written) return {start};
    TesterFiles made = build(file);
    const AnsiString folder = TesterFolder(args.saveDir, args.fileName);
    if (made.refusal) {
        DeleteOldFiles(folder, made.files);
        return RefusedWith(std::move(*made.refusal));
    }
    if (file.records.empty())
        for (TesterFile& f : made.files) f.bytes.clear();
    if (!WriteTesterFiles(folder, made.files)) return {Failed};
    return {file.records.empty() ? NothingToWrite : Written};
}

}  // namespace UniversalTest
