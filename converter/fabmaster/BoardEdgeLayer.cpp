// "BoardEdge": the board outline of FORMAT.ASC as one open polyline of line
// records through its points in file order.
#include "converter/LayerImageFile.h"
#include "converter/entry/Console.h"
#include "converter/entry/MainForm.h"
#include "converter/fabmaster/AscFields.h"
#include "converter/fabmaster/FabmasterLayers.h"
#include "converter/TextPieces.h"

#include "platform/system/files/SysFiles.h"

using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::ImageDark;
using BoardRecords::ImageKindLine;
using BoardRecords::LAYER_HEAD_DATA;
using BoardRecords::LayerImageFileName;
using BoardRecords::LayerTypeEdge;
using BoardRecords::ShapeRound;

namespace {

constexpr const char* kEdgeLayerName = "BoardEdge";
// The outline file is read in pieces of this many characters, each split
// into at most this many fields.
constexpr std::size_t kOutlinePieceMax = 249;
// More than the loop looks at: the units test needs five fields, a point two.
constexpr std::size_t kOutlineFields = 10;
constexpr std::int16_t kEdgeLineSize = 3;
// Serves both as the net of each record and as the header's highest net.
constexpr std::int32_t kEdgeNet = -1;

// The units line: its 5th field is "UNITS" and its 4th names the unit.
void TakeUnits(const std::vector<std::string>& fields, double& scale) {
    if (fields.size() >= 5 && fields[4] == "UNITS") TakeAscUnit(fields[3], scale);
}

}  // namespace

// Opens the outline before it begins the image, so an unreadable outline leaves no image started.
// Each failure shows its own box and ends the method.
bool TMainForm::WriteBoardEdge(const AnsiString& outlineFile, const AnsiString& jobFolder) {
    const AnsiString folder = IncludeTrailingBackslash(jobFolder) + kEdgeLayerName;
    const AnsiString image = folder + "\\" + LayerImageFileName;
    TextPieceReader outline(kOutlinePieceMax);
    FabmasterLayerFile file;
    if (!MakeLayerFolder(folder)) {
        ReportUnwrittenLayers({image});
        return false;
    }
    if (!outline.Open(outlineFile)) {
        ShowWarning("Open Error <" + outlineFile + ">", "Error");
        return false;
    }
    if (!file.Begin(image)) {
        ReportUnwrittenLayers({image});
        return false;
    }

    IMAGE_OBJ_DATA edge{};
    edge.Kind = ImageKindLine;
    edge.Shape = ShapeRound;
    edge.Polarity = ImageDark;
    edge.SizeX = edge.SizeY = kEdgeLineSize;
    edge.Net = kEdgeNet;

    double scale = kAscMilsPerInch;
    bool pastColumnHeader = false;
    bool havePrevious = false;
    std::string piece;
    while (outline.Next(piece)) {
        const std::vector<std::string> fields = AscFields(piece, kOutlineFields);
        // Applies before and after the column header alike, so blank and one-word lines neither
        // end the header part nor add a point.
        if (fields.size() < 2) continue;
        if (!pastColumnHeader) {
            TakeUnits(fields, scale);
            // Rows up to and including the "X Y" line give no points. If that line never comes,
            // the result is a layer file with a header and no records.
            pastColumnHeader = fields[0] == "X" && fields[1] == "Y";
            continue;
        }
        const auto x = static_cast<float>(AscNumber(fields[0]) * scale);
        const auto y = static_cast<float>(AscNumber(fields[1]) * scale);
        if (havePrevious) {
            // The last end point becomes the new start, so points A, B, C give the records A-B and
            // B-C. The outline closes only if the file repeats its first point at the end.
            edge.X = edge.X2;
            edge.Y = edge.Y2;
            edge.X2 = x;
            edge.Y2 = y;
            file.Add(edge);
        } else {
            // The first point is only kept as the start of the next record; a lone point therefore
            // writes none.
            edge.X2 = x;
            edge.Y2 = y;
            havePrevious = true;
        }
    }
    outline.Close();

    LAYER_HEAD_DATA header{};
    header.LayerType = LayerTypeEdge;
    header.AuxValue = kConverterAuxValue;
    header.MaxNet = kEdgeNet;
    // Only the type, the auxiliary value and the net are set here; Finish fills in the counts,
    // offsets and box from the records added.
    if (!file.Finish(header)) {
        ReportUnwrittenLayers({image});
        return false;
    }
    return true;
}
