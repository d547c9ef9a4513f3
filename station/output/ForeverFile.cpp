/*
 * Turns universal test records into the text of a Forever file, held in memory until the caller
 * writes it. Build drives the work: it sizes the used-net table, mirrors the records if asked,
 * puts the section lines after the given head, lets the two-point step work on the lines and joins
 * them into bytes. SectionLines decides which records open which section, while SectionWriter
 * writes a net whole when its first record comes up. UsedNets is the state they share, and it must
 * be allocated before any section is written. The heads are made separately and passed in.
 */
#include "station/output/ForeverFile.h"

#include "platform/system/text/Format.h"
#include "station/document/Form2.h"
#include "records/RecordBlocks.h"
#include "station/view/Truncate.h"

#include <algorithm>
#include <map>

namespace ForeverFile {
namespace {

constexpr std::int64_t kBitsPerWord = 64;
constexpr std::size_t kHeadLabelWidth = 34;
constexpr int kRuleWidth = 60;
constexpr std::int32_t kLastSingleBoardBlockCount = 1;
// Block number of the records that belong to no block of a panel; their
// section follows the blocks' sections.
constexpr std::int32_t kNoBlock = 0;

constexpr char kHeadBegin[] = "@ 0 begin";
constexpr char kHeadEnd[] = "@ 0 end";
constexpr char kSectionFlags[] = "C 0 0 0 0 0 0 0 0 0 0 0 0";
constexpr char kSectionTitles[] = "=link  node    X     Y     dx    dy  dir     num   film";

AnsiString Rule() { return AnsiString::StringOfChar('=', kRuleWidth); }

// A head line: its label padded to the value's column, then the value.
AnsiString Field(const char* label, const AnsiString& value) {
    std::string line = label;
    // Only shorter labels are padded, so a longer one would be kept whole with its value directly
    // behind it.
    if (line.size() < kHeadLabelWidth) line.resize(kHeadLabelWidth, ' ');
    return AnsiString(std::move(line)) + value;
}

AnsiString Number(int value) { return Platform::Format("%d", value); }
AnsiString Density(float grid) { return Platform::Format("%.0f", grid); }
AnsiString Origin(float start) { return Platform::Format("%.1f", start); }

// The lines from the densities to the end of the head, shared by both heads.
void AppendGrid(std::vector<AnsiString>& head, const UNIV_TEST_HEADER& h) {
    // The x origins come from StartGrid2 and the y origins from StartGrid. Top and bottom share
    // them; only the densities differ.
    head.push_back(Field("090  Density_t", Density(h.UpGrid)));
    head.push_back(Field("091  Top_org_x", Origin(h.StartGrid2)));
    head.push_back(Field("092  Top_org_y", Origin(h.StartGrid)));
    head.push_back(Field("100  Density_b", Density(h.DownGrid)));
    head.push_back(Field("101  Botton_org_x", Origin(h.StartGrid2)));
    head.push_back(Field("102  Botton_org_y", Origin(h.StartGrid)));
    head.push_back(Field("110  Data_suit", "1"));
    head.push_back(kHeadEnd);
}

std::int32_t LargestNet(const std::vector<UNIV_TEST_RECORD>& records) {
    // Starting from 0 gives a usable table size even for no records or for negative nets alone.
    std::int32_t largest = 0;
    for (const UNIV_TEST_RECORD& r : records) largest = std::max(largest, r.Net);
    return largest;
}

class SectionWriter {
public:
    SectionWriter(const std::vector<UNIV_TEST_RECORD>& records, UsedNets& used) : records_(records), used_(used) {
        // Indexes are collected in file order, which fixes the order of node lines within a net.
        // The writer keeps references, so the records and the used-net table must outlive it and
        // the records must not change.
        for (std::size_t i = 0; i < records.size(); ++i) netMembers_[records[i].Net].push_back(i);
    }

    // A net is written once and whole, so the count reaches the number of records exactly when no
    // net is left.
    bool AllWritten() const { return written_ == records_.size(); }

    void Begin(std::int64_t section) {
        lines_.push_back(Platform::Format("@ %lld begin", static_cast<long long>(section)));
        lines_.push_back(kSectionFlags);
        lines_.push_back(kSectionTitles);
        lines_.push_back(Rule());
    }

    void End(std::int64_t section) { lines_.push_back(Platform::Format("@ %lld end", static_cast<long long>(section))); }

    // The net of the record whole, from the first record of the file on,
    // unless it was written before.
    void WriteNetOf(const UNIV_TEST_RECORD& record) {
        if (used_.Used(record.Net)) return;
        ++link_;
        // Records with nets 5, 3, 5 give link 1 to the first and third and link 2 to the second.
        // Link numbers run on from section to section. The lookup with at() relies on the record
        // coming from the vector the writer was built on.
        for (const std::size_t m : netMembers_.at(record.Net)) {
            lines_.push_back(NodeLine(link_, records_[m]));
            ++written_;
        }
        used_.Mark(record.Net);
    }

    // Moves the lines out, so it is the last call on a writer.
    std::vector<AnsiString> Take() { return std::move(lines_); }

private:
    const std::vector<UNIV_TEST_RECORD>& records_;
    UsedNets& used_;
    std::map<std::int32_t, std::vector<std::size_t>> netMembers_;
    std::vector<AnsiString> lines_;
    std::uint32_t link_ = 0;
    std::size_t written_ = 0;
};

}  // namespace

void CheckBlockCount(BoardRecords::POINT_FILE_HEADER& header, int count, const BoardRecords::POINT_DATA* points) {
    if (!points) return;
    std::int64_t largest = 0;
    for (int i = 0; i < count; ++i) largest = std::max<std::int64_t>(largest, points[i].BlockNumber);
    // The difference is taken in 64 bits so that extreme block numbers cannot overflow. With a
    // largest block of 3, counts 2 to 4 are kept and 5 becomes 0, which is then handled as a
    // single board.
    const std::int64_t difference = std::int64_t{header.BlockCount} - largest;
    if (difference > 1 || difference < -1) header.BlockCount = 0;
}

bool IsPanel(std::int32_t blockCount) { return blockCount > kLastSingleBoardBlockCount; }

// The table comes from AllocateRecordBlock, so it has to go back through FreeRecordBlock and not
// through the default delete[].
void UsedNets::Release::operator()(std::uint64_t* table) const { FreeRecordBlock(table); }

bool UsedNets::Allocate(std::int32_t largestNet) {
    // The extra word makes room for the largest net itself: 63 needs one word, 64 needs two. A
    // negative largest net still gets one word.
    words_ = std::max<std::int64_t>(largestNet, 0) / kBitsPerWord + 1;
    table_.reset(AllocateRecordBlock<std::uint64_t>(words_));
    negative_.clear();
    // After false there is no table behind the word count, so the caller must stop before asking
    // about or marking a net from 0 up.
    return table_ != nullptr;
}

bool UsedNets::Used(std::int32_t net) const {
    // A negative net would give a negative word index and shift, so it must branch off before the
    // division.
    if (net < 0) return negative_.count(net) > 0;
    const std::int64_t word = net / kBitsPerWord;
    // Net 130 is bit 2 of word 2. A net beyond the table reads as unused.
    return word < words_ && (table_[word] >> (net % kBitsPerWord) & 1u);
}

void UsedNets::Mark(std::int32_t net) {
    if (net < 0) {
        negative_.insert(net);
        return;
    }
    const std::int64_t word = net / kBitsPerWord;
    // A net beyond the table is dropped without a trace and would be written again at its next
    // record. Build prevents this by sizing the table from the largest net of the same records.
    if (word < words_) table_[word] |= std::uint64_t{1} << (net % kBitsPerWord);
}

AnsiString NodeLine(std::uint32_t link, const UNIV_TEST_RECORD& r) {
    constexpr std::int32_t kOddSides = 1;
    const char* side = (r.Side & kOddSides) ? "B" : "T";
    // The widths are minimums: channel 12 prints as "00012", and a number of more than five digits
    // is printed in full.
    return Platform::Format("%05u  %05d  %03d  %03d  %.1f  %.1f  %s  0  0", link, r.Channel, TruncToInt(r.UX),
                            TruncToInt(r.UY), r.X, r.Y, side);
}

std::vector<AnsiString> UniversalHead(const UNIV_TEST_HEADER& h, const AnsiString& fileName, bool panel) {
    std::vector<AnsiString> head = {kHeadBegin, Rule()};
    // The extension is added here, in lower case, so the name must come without one. DedicatedHead
    // expects a name that already has it.
    head.push_back(Field("010  File_name", fileName + (panel ? ".blk" : ".fat")));
    head.push_back(Field("020  Part_num", panel ? "" : "OS3000"));
    head.push_back(Field("030  Align_mode", "I"));
    head.push_back(Field("040  Test_voltage", "250"));
    head.push_back(Field("050  STATE.CLOSE_res.rx", "2000000"));
    head.push_back(Field("060  STATE.OPEN_res.rx", "50"));
    head.push_back(Field("070  User_name", "User"));
    head.push_back(Field("080  Unit", "1"));
    AppendGrid(head, h);
    return head;
}

std::vector<AnsiString> DedicatedHead(const UNIV_TEST_HEADER& h, const AnsiString& fileName, char pinCode,
                                      const TestValues& values) {
    std::vector<AnsiString> head = {kHeadBegin, Rule()};
    head.push_back(Field("010  File_name", fileName));
    // The file name, extension included, serves as the part number too.
    head.push_back(Field("020  Part_num", fileName));
    head.push_back(Field("030  Align_mode", AnsiString(pinCode)));
    head.push_back(Field("040  Test_voltage", Number(values.volt)));
    head.push_back(Field("041  Test_Cvoltage", "15"));
    head.push_back(Field("050  STATE.CLOSE_res.rx", Number(values.closeResistance)));
    head.push_back(Field("060  STATE.OPEN_res.rx", Number(values.openResistance)));
    head.push_back(Field("070  User_name", "User"));
    head.push_back(Field("080  Unit", "1"));
    AppendGrid(head, h);
    return head;
}

std::vector<AnsiString> SectionLines(std::int32_t blockCount, const std::vector<UNIV_TEST_RECORD>& records,
                                     UsedNets& used) {
    SectionWriter out(records, used);
    // Block counts of 1, 0 or less end up here. The records' own block numbers are ignored, and
    // the section is written even when there are no records.
    if (!IsPanel(blockCount)) {
        out.Begin(1);
        for (const UNIV_TEST_RECORD& r : records) out.WriteNetOf(r);
        out.End(1);
        return out.Take();
    }
    std::map<std::int32_t, std::vector<std::size_t>> blockMembers;
    for (std::size_t i = 0; i < records.size(); ++i) blockMembers[records[i].BlockNumber].push_back(i);
    // Sections 1 to B take blocks 1 to B, section B + 1 takes block 0; once
    // every record is written the sections left are left out.
    const std::int64_t lastSection = std::int64_t{blockCount} + 1;
    // With 3 blocks there are up to four sections; if all nets have a record in block 1 or 2,
    // sections 3 and 4 do not appear. The counter is 64 bits wide because the block count plus one
    // may not fit in 32.
    for (std::int64_t section = 1; section <= lastSection && !out.AllWritten(); ++section) {
        const std::int32_t block = section == lastSection ? kNoBlock : static_cast<std::int32_t>(section);
        out.Begin(section);
        // A block without records, or whose nets all went out earlier, still gets its begin, title
        // and end lines as long as other records are waiting. A net with records in blocks 1 and 2
        // goes out whole in section 1.
        if (const auto members = blockMembers.find(block); members != blockMembers.end())
            for (const std::size_t k : members->second) out.WriteNetOf(records[k]);
        out.End(section);
    }
    return out.Take();
}

Options OptionsOf(const TForm2* board) {
    Options options;
    // Without a board the defaults hold: no mirror and no two-point table.
    if (!board) return options;
    options.mirrorX = board->ForeverMirrorX;
    if (board->ForeverTwoPoint) options.twoPoint = ForeverTwoPointSettingsOf(*board);
    return options;
}

UniversalTest::TesterFiles Build(const AnsiString& name, const std::vector<AnsiString>& head,
                                 UniversalTest::RecordFile& file, const Options& options) {
    using UniversalTest::ForeverNetTableRefused;
    using UniversalTest::TesterFiles;
    std::vector<UNIV_TEST_RECORD>& records = file.records;
    UsedNets used;
    // The table is claimed before the records are touched. On refusal the result holds the notice
    // but no file, so callers must check for refusal before taking the first file.
    if (!used.Allocate(LargestNet(records))) {
        TesterFiles refused({});
        refused.Refuse(ForeverNetTableRefused{});
        return refused;
    }
    const int count = static_cast<int>(records.size());
    // Mirroring changes the caller's records in place. It must come before the sections and the
    // two-point table so that both use the same coordinates.
    if (options.mirrorX) MirrorTesterRecordsX(nullptr, count, records.data());

    std::vector<AnsiString> lines = head;
    for (AnsiString& line : SectionLines(file.header.BlockCount, records, used)) lines.push_back(std::move(line));
    TesterFiles made({});
    // This step gets the finished lines by pointer, so it has to run before they are joined; a
    // later change to them would not reach the file.
    if (options.twoPoint)
        if (auto notice = WriteForeverTwoPoint(*options.twoPoint, count, records.data(), &lines))
            made.notices.push_back(std::move(*notice));
    std::string bytes;
    // The last line gets its line end too.
    for (const AnsiString& line : lines) bytes += line.str() + "\r\n";
    made.files.push_back({name, std::move(bytes)});
    return made;
}

}  // namespace ForeverFile
