// The pads of the copper image turned into the board's working point file.
#include "station/document/Form2.h"

#include "platform/forms/Menus.h"
#include "platform/system/files/Paths.h"
#include "platform/system/folders/PrivateTempFile.h"
#include "station/document/PadExport.h"
#include "station/common/FileErrorBox.h"

#include <span>
#include <string>

namespace {

constexpr char kTextPrefix[] = "wqzqrnx-pads-";

std::span<const BoardRecords::IMAGE_OBJ_DATA> Records(const BoardRecords::IMAGE_OBJ_DATA* buffer, int count) {
    if (!buffer || count <= 0) return {};
    return {buffer, static_cast<std::size_t>(count)};
}

}  // namespace

// Returns 1 only when the point file was written and read back in; a failure on the way gives 0
// and leaves the set in memory as it was.
int TForm2::GeneratePartsDataFromPads(const AnsiString& pointPath, PointSets which, PadExportOptions options) {
    Platform::PrivateTempFile text;
    if (!text.Create(kTextPrefix)) {
        ShowFileErrorBox(Handle, Platform::WindowsPath(Platform::PrivateTempFile::Folder() + "/" + kTextPrefix));
        return 0;
    }

    PadExportImage image;
    image.topSideViewed = Side >= 1;
    image.objectBoard = ObjBoard;
    // Without a layer table both buffers stay empty, so the text is empty and the conversion ends
    // with its zero total message.
    if (LayerTable && LayerCount >= 1) {
        image.top = {Records(TopImage, TopImageCount), LayerTable[0].Polarity};
        // With LayerCount 1 this is entry 0, the same polarity as the top.
        image.bottom = {Records(BottomImage, BottomImageCount), LayerTable[LayerCount - 1].Polarity};
    }
    if (!text.Write(PadExportText(image, which, options))) {
        ShowFileErrorBox(Handle, text.Path());
        return 0;
    }

    const int converted = ConvertTextToWorkingFile(text.Path(), pointPath, which);
    text.Remove();
    if (converted != 1) return 0;
    TopHomeCached = false;
    BottomHomeCached = false;
    // The reload reads the set's own file in the board folder, not pointPath, so the new pads show
    // only when both name the same file.
    ReloadPointData(which);
    Fresh2Click(Fresh2);
    return 1;
}
