// The net comparison's run over a board's point sets and the files it leaves.
#include "platform/system/files/AtomicFile.h"
#include "platform/system/files/SysFiles.h"
#include "station/repair/NetComparison.h"

#include <vector>

namespace NetComparison {
namespace {

// Whole or not at all; false when the file could not be made.
bool WriteList(const AnsiString& path, const std::vector<std::string>& lines) {
    DeleteFile(path);
    if (lines.empty()) return true;
    return Platform::WriteFileAtomically(path, JoinLines(lines));
}

}  // namespace

Findings LinkAndCompare(TForm2* board, int apsCount, int partsCount, TForm2::POINT_DATA* apsPoints,
                        TForm2::POINT_DATA* partsPoints, bool millimetres) {
    if (board == nullptr || apsCount <= 0 || partsCount <= 0 || !UsablePoints(apsPoints) || !UsablePoints(partsPoints))
        return {};
    std::vector<TForm2::POINT_LINK_DATA> apsLinks(static_cast<std::size_t>(apsCount));
    std::vector<TForm2::POINT_LINK_DATA> partsLinks(static_cast<std::size_t>(partsCount));
    board->ApsPointLinks = apsLinks.data();
    board->PartsPointLinks = partsLinks.data();
    LinkApsToParts(board, apsCount, partsCount, apsPoints, partsPoints);
    board->ApsPointLinks = board->PartsPointLinks = nullptr;
    return Compare({apsPoints, apsCount, partsPoints, partsCount, apsLinks.data(), partsLinks.data(), millimetres});
}

WrittenFiles WriteFiles(const AnsiString& folder, const Findings& found) {
    WrittenFiles files;
    files.Report = folder + "\\" + ReportFile;
    files.ChannelList = folder + "\\" + ChannelListFile;
    files.PartsList = folder + "\\" + PartsListFile;
    files.ChannelListWritten = WriteList(files.ChannelList, found.ChannelList);
    files.PartsListWritten = WriteList(files.PartsList, found.PartsList);
    if (found.HasReport())
        files.ReportWritten = Platform::WriteFileAtomically(files.Report, JoinLines(found.Report));
    else
        DeleteFile(files.Report);   // a clean run leaves no stale faults behind
    return files;
}

}  // namespace NetComparison
