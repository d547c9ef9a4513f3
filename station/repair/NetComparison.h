#pragma once
// The net comparison's findings from linked APS and parts points: the Shorted
// and Opened groups, the points without a partner, the report's text and the
// two key-in lists. No files, boxes or windows: the command and the
// command-line tool both write what this returns.
#include "station/document/Form2.h"

#include <cstdint>
#include <string>
#include <vector>

namespace NetComparison {

inline constexpr const char* ReportFile = "COMPARE_NET.TXT";
inline constexpr const char* ChannelListFile = "NET_CHNB.NER";
inline constexpr const char* PartsListFile = "NET_PART.NER";
inline constexpr const char* Editor = "NotePad.exe";   // opens the report and the lists

// A point array the callers may hand over: neither null nor all bits set.
inline bool UsablePoints(const TForm2::POINT_DATA* points) {
    return points != nullptr && reinterpret_cast<std::uintptr_t>(points) != UINTPTR_MAX;
}

struct Findings {
    int ShortedEntries = 0;
    int OpenedEntries = 0;
    int ShortedGroups = 0;
    int OpenedGroups = 0;
    int UnlinkedAps = 0;
    int UnlinkedParts = 0;
    std::vector<std::string> ChannelList;   // lines of NET_CHNB.NER
    std::vector<std::string> PartsList;     // lines of NET_PART.NER
    std::vector<std::string> Report;        // lines of COMPARE_NET.TXT

    bool HasUnusualNets() const { return ShortedEntries + OpenedEntries > 0; }
    bool HasReport() const { return HasUnusualNets() || UnlinkedAps + UnlinkedParts > 0; }
};

struct Input {
    const TForm2::POINT_DATA* ApsPoints = nullptr;
    int ApsCount = 0;
    const TForm2::POINT_DATA* PartsPoints = nullptr;
    int PartsCount = 0;
    const TForm2::POINT_LINK_DATA* ApsLinks = nullptr;     // ApsCount entries
    const TForm2::POINT_LINK_DATA* PartsLinks = nullptr;   // PartsCount entries
    bool Millimetres = false;                              // the unit of the unlinked parts points
};

Findings Compare(const Input& input);

// Links the two sets through the board's link arrays, which live only
// during the call, and compares them.
Findings LinkAndCompare(TForm2* board, int apsCount, int partsCount, TForm2::POINT_DATA* apsPoints,
                        TForm2::POINT_DATA* partsPoints, bool millimetres);

// The files of a run in a folder: both lists are removed and written again
// when not empty, the report written when there is something to report and
// otherwise removed. Each file is written whole or not at all.
struct WrittenFiles {
    AnsiString Report, ChannelList, PartsList;   // their paths
    bool ReportWritten = false, ChannelListWritten = false, PartsListWritten = false;
};
WrittenFiles WriteFiles(const AnsiString& folder, const Findings& found);

// Lines joined with CR LF, each line ended.
std::string JoinLines(const std::vector<std::string>& lines);

}  // namespace NetComparison
