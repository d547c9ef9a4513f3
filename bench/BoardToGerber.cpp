// Writes each layer of a board folder as an RS-274X file, so that another
// Gerber viewer can draw the same copper for a comparison of times:
//   board_to_gerber <board folder> <out folder>
// One file "<layer>.gbr" per name of "LayerName.QRN", read through the layer
// file readers. Units are inches with five decimals (a hundredth of a mil).
// Flashes and traces take an aperture per shape and size: round and
// rectangular ones as they are, every other shape as a circle of its half size
// X; outlines become regions, clear records a clear polarity, a negative layer
// an inverted image.
#include "platform/system/files/Files.h"
#include "platform/system/files/Paths.h"
#include "platform/system/text/StringList.h"
#include "records/BoardRecords.h"
#include "records/LayerFileIO.h"
#include "records/RecordBlocks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::ImageClear;
using BoardRecords::ImageKindLine;
using BoardRecords::ImageKindPolygonEnd;
using BoardRecords::ImageKindPolygonStart;
using BoardRecords::ImageKindPolygonVertex;
using BoardRecords::ImageShapeMask;
using BoardRecords::LAYER_HEAD_DATA;
using BoardRecords::LayerFileVersion;
using BoardRecords::LayerImageFileName;
using BoardRecords::LayerPolarityNegative;
using BoardRecords::ShapeDeleted;
using BoardRecords::ShapeRectangle;
using BoardRecords::ShapeRectangleAlt;
namespace fs = std::filesystem;

// Gerber's first free aperture number.
constexpr int kFirstAperture = 10;
// Coordinates in 0.00001 inch: a hundredth of a mil.
constexpr double kUnitsPerMil = 100.0;
// Used for aperture sizes only; coordinates are scaled by kUnitsPerMil, which has to agree with
// the five decimals of the FSLAX25Y25 line.
constexpr double kMilsPerInch = 1000.0;

// Sizes are half extents in mils, as the records hold them; they are doubled only when the
// definition is written.
struct Aperture {
    bool rectangle = false;
    int halfX = 0, halfY = 0;
    // Equal keys share one aperture number. The rectangle flag is part of the key, so a circle and
    // a square of the same half size stay apart.
    auto Key() const { return std::tuple(rectangle, halfX, halfY); }
    bool operator<(const Aperture& other) const { return Key() < other.Key(); }
};

// For a shape drawn as a circle SizeY is dropped, so records of 10 by 10 and 10 by 20 both give
// {false, 10, 10} and share one aperture.
Aperture ApertureOf(const IMAGE_OBJ_DATA& r) {
    const int shape = r.Shape & ImageShapeMask;
    const bool rectangle = shape == ShapeRectangle || shape == ShapeRectangleAlt;
    return {rectangle, r.SizeX, rectangle ? r.SizeY : r.SizeX};
}

bool IsPolygonPart(const IMAGE_OBJ_DATA& r) {
    return r.Kind == ImageKindPolygonStart || r.Kind == ImageKindPolygonVertex || r.Kind == ImageKindPolygonEnd;
}

// Rounds to the nearest unit, halves away from zero: 0.125 mil is 12.5 units and becomes 13,
// -0.125 becomes -13.
long long Units(float mils) { return std::llround(static_cast<double>(mils) * kUnitsPerMil); }

std::string Point(float x, float y) {
    return "X" + std::to_string(Units(x)) + "Y" + std::to_string(Units(y));
}

// Turns a half size into the full size in inches: 25 gives 2 * 25 / 1000, written as 0.0500.
std::string Inches(int halfMils) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", 2.0 * halfMils / kMilsPerInch);
    return text;
}

// The layer's records, read whole after its header is checked.
std::vector<IMAGE_OBJ_DATA> ReadLayer(const AnsiString& path, LAYER_HEAD_DATA& header) {
    Platform::File file;
    if (!file.Open(path, Platform::File::Access::Read)) throw std::runtime_error(std::string("cannot open ") + path.c_str());
    // The order matters: version and size are looked at only once ReadHeader has filled the
    // header.
    if (!LayerFiles::ReadHeader(file, header) || header.Version != LayerFileVersion ||
        !LayerFiles::HeaderFitsFile(header, file.Size()))
        throw std::runtime_error(std::string("not a layer file: ") + path.c_str());
    OwnedRecordBlock<IMAGE_OBJ_DATA> block;
    int count = 0;
    if (!LayerFiles::ReadEveryRecord(file, block, count)) throw std::runtime_error(std::string("cannot read ") + path.c_str());
    const int counted = static_cast<int>(LayerFiles::RecordCount(header));
    // The smaller of the two counts wins, so the copy stays within what was read and within what
    // the header declares. The records are copied because the block ends with this function.
    return {block.get(), block.get() + std::min(count, counted)};
}

// Walks the records twice: apertures must be defined ahead of the drawing that selects them, so
// the first pass collects them and the second draws in record order, which decides what a clear
// record erases.
void WriteGerber(const std::vector<IMAGE_OBJ_DATA>& records, const LAYER_HEAD_DATA& header, const fs::path& out) {
    std::map<Aperture, int> apertures;
    for (const IMAGE_OBJ_DATA& r : records)
        if (!IsPolygonPart(r) && (r.Shape & ImageShapeMask) != ShapeDeleted)
            apertures.emplace(ApertureOf(r), kFirstAperture + static_cast<int>(apertures.size()));

    // A failed open is not noticed here; later output is then ignored and the flush at the end
    // throws.
    std::ofstream gerber(out, std::ios::binary);
    gerber << "G04 " << out.stem().string() << " of a board folder*\n%FSLAX25Y25*%\n%MOIN*%\n";
    if (header.Polarity == LayerPolarityNegative) gerber << "%IPNEG*%\n";
    for (const auto& [aperture, number] : apertures) {
        gerber << "%ADD" << number;
        if (aperture.rectangle) gerber << "R," << Inches(aperture.halfX) << "X" << Inches(aperture.halfY);
        else gerber << "C," << Inches(aperture.halfX);
        gerber << "*%\n";
    }
    // No aperture is selected yet; -1 matches no number, so the first flash or trace always writes
    // its D code.
    int current = -1;
    // Gerber starts with dark polarity, so a layer without clear records needs no LP command.
    bool clear = false;
    bool inRegion = false;
    // Writes a polarity command only on a change. Callers end any open region first, which keeps
    // the command out of a G36/G37 pair.
    auto polarity = [&](const IMAGE_OBJ_DATA& r) {
        const bool wantClear = r.Polarity == ImageClear;
        if (wantClear != clear) gerber << (wantClear ? "%LPC*%\n" : "%LPD*%\n");
        clear = wantClear;
    };
    // Does nothing when no region is open, so it can be called before every other kind of record.
    auto endRegion = [&] {
        if (inRegion) gerber << "G37*\n";
        inRegion = false;
    };
    for (const IMAGE_OBJ_DATA& r : records) {
        if (IsPolygonPart(r)) {
            // The end record only closes the region; its coordinates are not written.
            if (r.Kind == ImageKindPolygonEnd) {
                endRegion();
                continue;
            }
            // A vertex with no region open begins one as a start record would, and a start closes
            // an outline that had no end record.
            if (r.Kind == ImageKindPolygonStart || !inRegion) {
                endRegion();
                polarity(r);
                gerber << "G36*\n" << Point(r.X, r.Y) << "D02*\n";
                inRegion = true;
                continue;
            }
            gerber << Point(r.X, r.Y) << "D01*\n";
            continue;
        }
        endRegion();
        if ((r.Shape & ImageShapeMask) == ShapeDeleted) continue;
        polarity(r);
        // The first pass skipped the same records as this loop, so the lookup finds an entry for
        // every record that gets here.
        const int aperture = apertures.at(ApertureOf(r));
        if (aperture != current) gerber << "D" << aperture << "*\n";
        current = aperture;
        if (r.Kind == ImageKindLine) gerber << Point(r.X, r.Y) << "D02*\n" << Point(r.X2, r.Y2) << "D01*\n";
        else gerber << Point(r.X, r.Y) << "D03*\n";
    }
    endRegion();
    gerber << "M02*\n";
    // Reports any write error since the open, a full disk for example.
    if (!gerber.flush()) throw std::runtime_error("cannot write " + out.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <board folder> <out folder>\n", argv[0]);
        return 2;
    }
    // The first layer that fails ends the run with exit code 1; files of earlier layers stay in
    // the out folder.
    try {
        const fs::path folder = fs::absolute(argv[1]);
        const fs::path out = fs::absolute(argv[2]);
        fs::create_directories(out);
        TStringList layers;
        layers.LoadFromFile(Platform::WindowsPath((folder / "LayerName.QRN").string()));
        for (int i = 0; i < layers.Count; ++i) {
            const std::string name = static_cast<const AnsiString&>(layers.Strings[i]).c_str();
            const AnsiString path =
                Platform::WindowsPath((folder / name / LayerImageFileName).string()).UpperCase();
            // Filled by ReadLayer and passed on for the layer's polarity.
            LAYER_HEAD_DATA header;
            const std::vector<IMAGE_OBJ_DATA> records = ReadLayer(path, header);
            const fs::path file = out / (name + ".gbr");
            WriteGerber(records, header, file);
            std::printf("%s: %zu records\n", file.string().c_str(), records.size());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
