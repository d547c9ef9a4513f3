// The TRI TR518A short-group files: for every net with two or more test
// points, the channels of its points under the net number, in "<stem>.SPG"
// and in a numbered listing "<stem>.SPG2", both in the folder "TR518A"
// beside the chosen file. Either both files are written or neither.
#include "platform/system/text/Format.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/files/TextFiles.h"
#include "station/document/Form2.h"
#include "station/output/OutputNames.h"
#include "station/output/Tr518aSpgText.h"
#include "station/output/UniversalWriters.h"
#include "station/common/FileErrorBox.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr char kFolder[] = "TR518A";
constexpr char kExtension[] = ".SPG";
constexpr char kListingSuffix[] = "2";
// States 2 and up (the tools' marks and deleted points) take no part.
constexpr std::int16_t kFirstLeftOutState = 2;
constexpr int kChannelsPerLine = 20;

constexpr char kListingHead[] =
    " No: SPG /net= chnb... ... ... ... ... \n"
    "---- --- ----- --- --- --- --- --- --- \n";
constexpr char kDashedLine[] = "---- --- ----- --- --- --- --- --- --- \n";
// "   <<< (no short-group test point data) >>>    " in the Big5 code page,
// whatever the language in use.
constexpr char kNoGroupLine[] =
    "   <<< \xA8\x53\xA6\xB3\xA1\x69\xB5\x75\xB8\xF4\xB8\x73\xA1\x6A\xAA\xBA\xB4\xFA\xC2\x49\xB8\xEA\xAE\xC6 >>>    \n";

// One line of a group: the channels so far and whether it is the group's first.
struct PendingLine {
    std::string channels;
    int count = 0;
    bool first = true;
};

void AppendChannel(std::string& text, std::int32_t channel) {
    if (channel < 10) text += "  ";
    else if (channel < 100) text += " ";
    text += std::to_string(channel) + " ";
}

}  // namespace

namespace Tr518aSpg {

std::vector<Entry> Entries(int count, const BoardRecords::POINT_DATA* points) {
    std::vector<Entry> entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        if (points[i].State < kFirstLeftOutState && points[i].Chnb >= 0)
            entries.push_back({points[i].Net, points[i].Chnb});
    // Equal pairs are identical, so any sort gives the same files.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.net != b.net ? a.net < b.net : a.channel < b.channel; });
    return entries;
}

Texts GroupTexts(const std::vector<Entry>& entries) {
    Texts t;
    t.listing = kListingHead;
    int group = 1;
    bool anyGroup = false;
    PendingLine line;
    int inGroup = 0;
    std::int32_t net = 0;
    const auto writePending = [&] {
        if (inGroup <= 1) return;
        if (line.first) {
            t.spg += Platform::Format("SPG /%-3d= %s\n", net, line.channels).str();
            t.listing += Platform::Format("%3d: SPG /%-3d= %s\n", group, net, line.channels).str();
        } else {
            t.spg += Platform::Format("          %s\n", line.channels).str();
            t.listing += Platform::Format("               %s\n", line.channels).str();
        }
        anyGroup = true;
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        if (i == 0 || e.net != net) {
            if (i > 0 && inGroup > 1) {
                writePending();
                ++group;
            }
            net = e.net;
            line = PendingLine{};
            inGroup = 0;
        } else if (line.count == kChannelsPerLine) {
            writePending();
            line = PendingLine{.first = false};
        }
        AppendChannel(line.channels, e.channel);
        ++line.count;
        ++inGroup;
    }
    writePending();
    if (!anyGroup) t.listing += std::string(kNoGroupLine) + kDashedLine;
    return t;
}

}  // namespace Tr518aSpg

void TForm2::WriteTr518aSpg(const AnsiString& fileName) {
    if (!ApsPoints || ApsCount <= 0) return;
    const AnsiString folder = IncludeTrailingBackslash(ExtractFileDir(fileName)) + kFolder;
    if (!DirectoryExists(folder)) ForceDirectories(folder);
    const std::vector<Tr518aSpg::Entry> entries = Tr518aSpg::Entries(ApsCount, ApsPoints);
    if (entries.empty()) return;

    const AnsiString spgPath = folder + "\\" + OutputStem(ExtractFileName(fileName)) + kExtension;
    const AnsiString listingPath = spgPath + kListingSuffix;
    const Tr518aSpg::Texts texts = Tr518aSpg::GroupTexts(entries);

    Platform::TextWriter spg;
    Platform::TextWriter listing;
    if (!spg.Begin(spgPath)) {
        ShowFileErrorBox(Handle, spgPath);
        return;
    }
    if (!listing.Begin(listingPath)) {
        spg.Discard();
        ShowFileErrorBox(Handle, listingPath);
        return;
    }
    spg.Write(UniversalTest::TextModeBytes(texts.spg));
    listing.Write(UniversalTest::TextModeBytes(texts.listing));
    if (!spg.Commit()) {
        listing.Discard();
        ShowFileErrorBox(Handle, spgPath);
        return;
    }
    if (!listing.Commit()) {
        // The pair belongs together: a group file without its listing goes.
        DeleteFile(spgPath);
        ShowFileErrorBox(Handle, listingPath);
    }
}
