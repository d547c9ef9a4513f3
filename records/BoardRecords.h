#pragma once
// The fixed-size records of a board folder's binary files and of the board
// document's arrays. The structs are the bytes on disk: fixed-width fields
// only, little-endian, no padding, so a record is read and written whole.
// The board window aliases them as its nested names (TForm2::POINT_DATA).
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

static_assert(std::endian::native == std::endian::little, "the board files are little-endian");
static_assert(std::numeric_limits<float>::is_iec559 && sizeof(float) == 4, "lengths are 32-bit IEEE floats");

namespace BoardRecords {

// ---------------------------------------------------------------------------
// Working point files ("ApsW.QRN", "PartsW.QRN", "PartsFrameW.QRN"):
// one POINT_FILE_HEADER, then POINT_DATA records back to back.

inline constexpr std::int32_t PointFileVersion = 20040506;
// The layout before it: a working point file whose version / 10000 is 1999,
// with 88-byte records (POINT_DATA_1999).
inline constexpr std::int32_t PointFileVersion1999Year = 1999;

// Channel range values of a side without channels (after the range update).
inline constexpr std::int32_t NoLowestChnb = 65535;
inline constexpr std::int32_t NoHighestChnb = -1;

// POINT_DATA::Shape: the low bits hold the aperture shape code of the image
// records; the bit above is a flag that exporters write out.
inline constexpr std::int16_t PointShapeMask = 0x1FF;
inline constexpr std::int16_t PointShapeFlag = 0x200;
// POINT_DATA::State of a deleted point: not drawn, not saved.
inline constexpr std::int16_t PointStateDeleted = 4;
// POINT_DATA::Side codes.
inline constexpr std::int16_t PointSideTop = 0;
inline constexpr std::int16_t PointSideBottom = 1;
inline constexpr std::int16_t PointSideBoth = 2;
// Not a stored code: the commands that move points take it for every side.
inline constexpr std::int16_t PointSideAll = 10;

struct POINT_FILE_HEADER {
    char Description1[32]{};          // carried over from the old point file
    char Description2[16]{};
    char Description3[32]{};
    char Description4[32]{};
    float MinX = 0;                   // over the records' X/Y (POINT_DATA::X, ::Y)
    float MinY = 0;
    float MaxX = 0;
    float MaxY = 0;
    std::int32_t LowestChnb[2]{};     // indexed by side code 0 (top), 1 (bottom)
    std::int32_t HighestChnb[2]{};
    std::int32_t Count = 0;           // records in the file
    std::int32_t SideCount[2]{};      // set only by the old point file conversion
    std::int32_t Carried1 = 0;        // signed values of the old point file header
    std::int32_t Carried2 = 0;
    std::int32_t Version = 0;         // PointFileVersion
    std::int32_t DataOffset = 0;      // offset of the first record: 352
    std::int32_t BlockCount = 0;      // blocks of a panel (0 or 1 for a single board)
    std::int32_t BlockWord = 0;       // copied as it stands
    std::uint8_t Reserved[172]{};
};

struct POINT_DATA {
    std::int32_t Chnb = 0;            // channel number; negative: no channel
    std::int32_t Net = 0;
    float ImportX = 0;                // position as imported; the compile leaves it
    float ImportY = 0;
    float X = 0;                      // position used for drawing, hit tests and extents
    float Y = 0;
    std::int16_t PadHalfWidth = 0;    // mils
    std::int16_t PadHalfHeight = 0;
    float FixtureX = 0;               // fixture grid position (UX, UY)
    float FixtureY = 0;
    std::int16_t Shape = 0;           // PointShapeMask / PointShapeFlag
    std::int16_t Rotation = 0;        // degrees, with shape 12
    std::int16_t Side = 0;            // PointSideTop, PointSideBottom, PointSideBoth
    std::int16_t State = 0;           // PointStateDeleted; other values belong to the tools
    std::int32_t Grid = 0;
    char PartsId[32]{};               // part name and pin, at most 31 characters
    char Contents[64]{};              // value and package, at most 63 characters
    std::int32_t BlockNumber = 0;     // block of the point within a panel (0 none)
    std::int32_t BlockWord = 0;       // copied as it stands
};

// The 1999 working point record: offsets 0..47 as in POINT_DATA.
struct POINT_DATA_1999 {
    std::int32_t Chnb = 0;
    std::int32_t Net = 0;
    float ImportX = 0;
    float ImportY = 0;
    float X = 0;
    float Y = 0;
    std::int16_t PadHalfWidth = 0;
    std::int16_t PadHalfHeight = 0;
    float FixtureX = 0;
    float FixtureY = 0;
    std::int16_t Shape = 0;
    std::int16_t Rotation = 0;
    std::int16_t Side = 0;
    std::int16_t State = 0;
    std::int32_t Grid = 0;
    char PartsId[16]{};
    char Contents[24]{};
};

// The old point file ("QRNAPS.DAT", "QRNPARTS.REF"): a 180-byte header and
// 64-byte records whose fields do not sit on their natural boundaries.
inline constexpr char OldApsFileName[] = "QRNAPS.DAT";
inline constexpr char OldPartsFileName[] = "QRNPARTS.REF";

#pragma pack(push, 1)
struct OLD_POINT_FILE_HEADER {
    char Description1[20]{};
    char Description2[10]{};
    char Description3[20]{};
    char Description4[20]{};
    float MinX = 0;
    float MinY = 0;
    float MaxX = 0;
    float MaxY = 0;
    std::uint16_t LowestChnbTop = 0;
    std::uint16_t LowestChnbBottom = 0;
    std::uint16_t HighestChnbTop = 0;
    std::uint16_t HighestChnbBottom = 0;
    std::uint16_t Count = 0;          // recounted by the conversion
    std::uint16_t SideCountTop = 0;
    std::uint16_t SideCountBottom = 0;
    std::int16_t Carried1 = 0;
    std::int16_t Carried2 = 0;
    std::uint8_t Ignored[76]{};
};

struct OLD_POINT_DATA {
    std::uint16_t Chnb = 0;
    std::uint16_t Net = 0;
    float ImportX = 0;
    float ImportY = 0;
    std::int16_t FixtureX = 0;        // plus half a step of FixtureHalfStepX
    std::int16_t FixtureY = 0;
    std::int16_t Shape = 0;           // round when its low 9 bits are nonzero
    float X = 0;
    float Y = 0;
    float PadHalfWidth = 0;
    float PadHalfHeight = 0;
    std::int16_t FixtureHalfStepX = 0;
    std::int16_t FixtureHalfStepY = 0;
    std::int16_t Side = 0;
    char PartsId[10]{};
    char Contents[10]{};
    std::uint16_t Grid = 0;
    std::uint8_t Ignored[2]{};
};
#pragma pack(pop)

// ---------------------------------------------------------------------------
// Gerber image layer files ("<layer>\QRNW.QZL"): one LAYER_HEAD_DATA, then
// IMAGE_OBJ_DATA records back to back up to the end offset.

inline constexpr std::int32_t LayerFileVersion = 19990202;
// Writers put this margin around the records' box.
inline constexpr float LayerBoxMargin = 100.0f;
inline constexpr std::int32_t LayerPolarityPositive = 1;
inline constexpr std::int32_t LayerPolarityNegative = -1;

// LAYER_HEAD_DATA::LayerType values that writers use (LayerTypeNames has all).
inline constexpr std::int32_t LayerTypeUnknown = 0;
inline constexpr std::int32_t LayerTypeSignalTop = 2;
inline constexpr std::int32_t LayerTypeSignalBottom = 3;
inline constexpr std::int32_t LayerTypeSignalInner = 4;
inline constexpr std::int32_t LayerTypeSilkTop = 9;
inline constexpr std::int32_t LayerTypeSilkBottom = 10;
inline constexpr std::int32_t LayerTypeEdge = 11;
inline constexpr int LayerTypeCount = 16;

// Names of the layer types, 16 bytes each; a type outside 0..15 is shown as 15.
extern const char LayerTypeNames[LayerTypeCount][16];
const char* LayerTypeName(std::int32_t layerType);

struct LAYER_HEAD_DATA {
    std::int32_t FlashCount = 0;      // records that count as flashes (CountsAsFlash)
    std::int32_t LineCount = 0;       // every other record
    std::int32_t FirstOffset = 0;     // 64
    std::int32_t EndOffset = 0;       // end of the last record
    float MinX = 0;                   // box of the records, widened by LayerBoxMargin
    float MinY = 0;
    float MaxX = 0;
    float MaxY = 0;
    std::int32_t LayerType = 0;
    std::int32_t AuxValue = 0;        // carried as written (15 from the converter)
    std::int32_t MaxNet = 0;          // highest net number of the records
    std::int32_t Version = 0;         // LayerFileVersion
    std::int32_t Polarity = 0;        // LayerPolarityPositive / LayerPolarityNegative
    std::uint8_t Reserved[11]{};
    std::uint8_t Converted = 0;       // nonzero: converted from the old layer image file
};

// IMAGE_OBJ_DATA::Kind values.
inline constexpr std::int16_t ImageKindLine = 9;
inline constexpr std::int16_t ImageKindFlash = 11;
inline constexpr std::int16_t ImageKindPolygonVertex = 17;
inline constexpr std::int16_t ImageKindPolygonStart = 18;
inline constexpr std::int16_t ImageKindPolygonEnd = 19;

// The layer header counts kinds 11 and 19 as flashes, every other kind as a line.
constexpr bool CountsAsFlash(std::int16_t kind) { return (kind & 3) == 3; }

// IMAGE_OBJ_DATA::Shape: the aperture shape lives in the low 9 bits. A code
// not named here (7, 11, 13, 16, 18 and above) draws as ShapeCircle.
inline constexpr std::int16_t ImageShapeMask = 0x1FF;
inline constexpr std::int16_t ShapeDeleted = 0;           // never saved
inline constexpr std::int16_t ShapeCircle = 1;
inline constexpr std::int16_t ShapeRound = 2;
inline constexpr std::int16_t ShapeRectangleAlt = 3;      // drawn as ShapeRectangle
inline constexpr std::int16_t ShapeThermal = 4;
inline constexpr std::int16_t ShapeRectangle = 5;
inline constexpr std::int16_t ShapeRoundedRectangle = 6;  // an oblong
inline constexpr std::int16_t ShapeRing = 8;
inline constexpr std::int16_t ShapeRingAlt = 9;           // drawn as ShapeRing
inline constexpr std::int16_t ShapeRegularPolygon = 10;   // ShapeParam vertices
inline constexpr std::int16_t ShapeRotatedRectangle = 12;
inline constexpr std::int16_t ShapeRingWithCross = 14;    // ShapeParam: the cross's width
inline constexpr std::int16_t ShapeHalfSquaredCircle = 15;
inline constexpr std::int16_t ShapeTripleRing = 17;
// Codes from here on carry marks that only layers drawn from a buffer show;
// a layer streamed from its file draws them as circles.
inline constexpr std::int16_t FirstMarkedShape = 13;

// A line of these shapes has square ends.
constexpr bool HasSquareEnds(int shape) { return shape == ShapeRectangleAlt || shape == ShapeRectangle; }

// IMAGE_OBJ_DATA::Polarity of a record (multiplied by the layer's).
inline constexpr std::int16_t ImageDark = 1;
inline constexpr std::int16_t ImageClear = -1;

// IMAGE_OBJ_DATA::Flags bits; other bits carry no meaning here.
inline constexpr std::uint8_t ImageFlagResisted = 0x08;     // covered by solder resist
inline constexpr std::uint8_t ImageFlagNoTestPoint = 0x10;  // pad that is no test point

struct IMAGE_OBJ_DATA {
    std::int16_t Kind = 0;
    std::int16_t Shape = 0;           // ImageShapeMask
    std::int16_t Polarity = 0;        // ImageDark / ImageClear
    std::int16_t SizeX = 0;           // aperture half size X (radius, half width), mils
    std::int16_t SizeY = 0;           // aperture half size Y
    std::int16_t Rotation = 0;        // degrees
    std::uint16_t ShapeParam = 0;     // ShapeRegularPolygon: vertices; ShapeRingWithCross: cross width
    std::uint8_t Flags = 0;
    std::uint8_t Reserved15 = 0;      // kept as stored
    float X = 0;                      // flash centre, line start, polygon vertex
    float Y = 0;
    float X2 = 0;                     // line end; equal to X for a flash
    float Y2 = 0;
    std::int32_t Net = 0;             // 0 or less: no net
    std::int32_t Reserved36 = 0;
};

// One aperture of a layer's aperture table.
struct QZL_DCODE {
    std::int32_t Dcode = 0;           // aperture number
    std::int32_t Shape = 0;
    float SizeX = 0;
    float SizeY = 0;
    std::int32_t Rotation = 0;
    std::int32_t Reserved20 = 0;
    std::int32_t SecondSize = 0;      // vertex count or thermal width
    std::int32_t UseCount = 0;
};

// ---------------------------------------------------------------------------
// Records of the board window's working lists.

// One test point of the dedicated generator's list.
struct TEST_POINT_DATA {
    std::int32_t Chnb = 0;
    std::int32_t Net = 0;
    float X = 0;
    float Y = 0;
    std::int32_t Side = 0;
};

// One pair of channels of a two-point definition.
struct NET_CHNB_DATA {
    std::int32_t LineIndex = 0;
    std::int32_t Chnb[2]{};
    std::int32_t Net[2]{};
    float X[2]{};
    float Y[2]{};
    std::int32_t Side[2]{};
    std::int32_t State[2]{};
};

// One row of the two-point node table.
struct OUT_FOREVER_DATA {
    std::int32_t GroupChnb = 0;
    std::int32_t Nod[4]{};
    std::int32_t Side[4]{};
    float X[4]{};
    float Y[4]{};
};

// One entry of the compile's flash or trace index.
struct COMPILE_DATA_INDEX {
    std::int32_t ElementIndex = 0;    // index into the top image
    float MinX = 0;
    float MinY = 0;
    float MaxX = 0;
    float MaxY = 0;
};

// One entry of the compile's polygon index.
struct POLYGON_DATA_INDEX {
    std::int32_t FirstIndex = 0;      // opening marker record
    std::int32_t LastIndex = 0;       // closing marker, or last vertex
    float MinX = 0;
    float MinY = 0;
    float MaxX = 0;
    float MaxY = 0;
};

struct FLOAT_XYVAL {
    float X = 0;
    float Y = 0;
};

// One entry of the frame-name table read from "FrameName.Net".
struct FRAME_NAME_DATA {
    std::int32_t Side = 0;            // side code as read: 0 top, above 0 bottom
    std::int32_t Net = 0;             // net of the part frame's point record
    char PartsId[32]{};               // as read, line end included; at most 30 + line end
};

// ---------------------------------------------------------------------------
// The ICT grid file ("ICTGrid.BIN", made outside the system): 128-byte
// records, no header. The first is the reference: the channel of an APS
// point and that point's place (x1, y1) in the file's coordinates. Every
// further record is one grid area of cells named by a letter and a number.

// ICT_GRID_DATA::OrderType: where cell column 0 and row 0 begin; any other
// value counts as IctOrderMinXMaxY.
inline constexpr std::int16_t IctOrderMinXMinY = 0;
inline constexpr std::int16_t IctOrderMinXMaxY = 1;
inline constexpr std::int16_t IctOrderMaxXMinY = 2;
inline constexpr std::int16_t IctOrderMaxXMaxY = 3;

struct ICT_GRID_DATA {
    std::int32_t ReferenceChnb = 0;   // read in the first record only
    std::int16_t OrderType = 0;
    std::int16_t LabelSize = 0;       // of the overlay's cell labels
    std::int16_t Columns = 0;
    std::int16_t Rows = 0;
    std::int32_t X1 = 0;              // corners, board units
    std::int32_t Y1 = 0;
    std::int32_t X2 = 0;
    std::int32_t Y2 = 0;
    char Reserved1[18]{};
    std::int16_t LabelMode = 0;       // overlay: 1 numbered axis, 2 lettered axis, 3 both
    std::int16_t FirstLetter = 0;     // character code of the first lettered cell
    std::int16_t FirstNumber = 0;
    char Reserved2[8]{};
    std::uint8_t Swap = 0;            // 0: columns lettered, rows numbered; else the other way
    char Reserved3[67]{};
};

// ---------------------------------------------------------------------------
// Names of the files in a board folder.
inline constexpr char ApsFileName[] = "ApsW.QRN";
inline constexpr char PartsFileName[] = "PartsW.QRN";
inline constexpr char PartsFrameFileName[] = "PartsFrameW.QRN";
inline constexpr char LayerImageFileName[] = "QRNW.QZL";
// The older layer image file, which the layer dialog turns into "QRNW.QZL".
inline constexpr char OldLayerImageFileName[] = "QRN.QZL";
inline constexpr char LayerListFileName[] = "LayerName.QRN";
inline constexpr char IctGridFileName[] = "ICTGrid.BIN";
inline constexpr char FrameNameFileName[] = "FrameName.Net";

// ---------------------------------------------------------------------------
// The layouts, checked.

template <typename T>
constexpr bool IsFileRecord = std::is_standard_layout_v<T> && std::is_trivially_copyable_v<T>;

static_assert(IsFileRecord<POINT_FILE_HEADER> && sizeof(POINT_FILE_HEADER) == 352);
static_assert(offsetof(POINT_FILE_HEADER, Description2) == 32);
static_assert(offsetof(POINT_FILE_HEADER, Description3) == 48);
static_assert(offsetof(POINT_FILE_HEADER, Description4) == 80);
static_assert(offsetof(POINT_FILE_HEADER, MinX) == 112);
static_assert(offsetof(POINT_FILE_HEADER, MinY) == 116);
static_assert(offsetof(POINT_FILE_HEADER, MaxX) == 120);
static_assert(offsetof(POINT_FILE_HEADER, MaxY) == 124);
static_assert(offsetof(POINT_FILE_HEADER, LowestChnb) == 128);
static_assert(offsetof(POINT_FILE_HEADER, HighestChnb) == 136);
static_assert(offsetof(POINT_FILE_HEADER, Count) == 144);
static_assert(offsetof(POINT_FILE_HEADER, SideCount) == 148);
static_assert(offsetof(POINT_FILE_HEADER, Carried1) == 156);
static_assert(offsetof(POINT_FILE_HEADER, Carried2) == 160);
static_assert(offsetof(POINT_FILE_HEADER, Version) == 164);
static_assert(offsetof(POINT_FILE_HEADER, DataOffset) == 168);
static_assert(offsetof(POINT_FILE_HEADER, BlockCount) == 172);
static_assert(offsetof(POINT_FILE_HEADER, BlockWord) == 176);
static_assert(offsetof(POINT_FILE_HEADER, Reserved) == 180);

static_assert(IsFileRecord<POINT_DATA> && sizeof(POINT_DATA) == 152);
static_assert(offsetof(POINT_DATA, Net) == 4);
static_assert(offsetof(POINT_DATA, ImportX) == 8);
static_assert(offsetof(POINT_DATA, ImportY) == 12);
static_assert(offsetof(POINT_DATA, X) == 16);
static_assert(offsetof(POINT_DATA, Y) == 20);
static_assert(offsetof(POINT_DATA, PadHalfWidth) == 24);
static_assert(offsetof(POINT_DATA, PadHalfHeight) == 26);
static_assert(offsetof(POINT_DATA, FixtureX) == 28);
static_assert(offsetof(POINT_DATA, FixtureY) == 32);
static_assert(offsetof(POINT_DATA, Shape) == 36);
static_assert(offsetof(POINT_DATA, Rotation) == 38);
static_assert(offsetof(POINT_DATA, Side) == 40);
static_assert(offsetof(POINT_DATA, State) == 42);
static_assert(offsetof(POINT_DATA, Grid) == 44);
static_assert(offsetof(POINT_DATA, PartsId) == 48);
static_assert(offsetof(POINT_DATA, Contents) == 80);
static_assert(offsetof(POINT_DATA, BlockNumber) == 144);
static_assert(offsetof(POINT_DATA, BlockWord) == 148);

static_assert(IsFileRecord<POINT_DATA_1999> && sizeof(POINT_DATA_1999) == 88);
static_assert(offsetof(POINT_DATA_1999, Grid) == offsetof(POINT_DATA, Grid));
static_assert(offsetof(POINT_DATA_1999, PartsId) == 48);
static_assert(offsetof(POINT_DATA_1999, Contents) == 64);

static_assert(IsFileRecord<OLD_POINT_FILE_HEADER> && sizeof(OLD_POINT_FILE_HEADER) == 180);
static_assert(offsetof(OLD_POINT_FILE_HEADER, Description2) == 20);
static_assert(offsetof(OLD_POINT_FILE_HEADER, Description3) == 30);
static_assert(offsetof(OLD_POINT_FILE_HEADER, Description4) == 50);
static_assert(offsetof(OLD_POINT_FILE_HEADER, MinX) == 70);
static_assert(offsetof(OLD_POINT_FILE_HEADER, MinY) == 74);
static_assert(offsetof(OLD_POINT_FILE_HEADER, MaxX) == 78);
static_assert(offsetof(OLD_POINT_FILE_HEADER, MaxY) == 82);
static_assert(offsetof(OLD_POINT_FILE_HEADER, LowestChnbTop) == 86);
static_assert(offsetof(OLD_POINT_FILE_HEADER, LowestChnbBottom) == 88);
static_assert(offsetof(OLD_POINT_FILE_HEADER, HighestChnbTop) == 90);
static_assert(offsetof(OLD_POINT_FILE_HEADER, HighestChnbBottom) == 92);
static_assert(offsetof(OLD_POINT_FILE_HEADER, Count) == 94);
static_assert(offsetof(OLD_POINT_FILE_HEADER, SideCountTop) == 96);
static_assert(offsetof(OLD_POINT_FILE_HEADER, SideCountBottom) == 98);
static_assert(offsetof(OLD_POINT_FILE_HEADER, Carried1) == 100);
static_assert(offsetof(OLD_POINT_FILE_HEADER, Carried2) == 102);
static_assert(offsetof(OLD_POINT_FILE_HEADER, Ignored) == 104);

static_assert(IsFileRecord<OLD_POINT_DATA> && sizeof(OLD_POINT_DATA) == 64);
static_assert(offsetof(OLD_POINT_DATA, Net) == 2);
static_assert(offsetof(OLD_POINT_DATA, ImportX) == 4);
static_assert(offsetof(OLD_POINT_DATA, ImportY) == 8);
static_assert(offsetof(OLD_POINT_DATA, FixtureX) == 12);
static_assert(offsetof(OLD_POINT_DATA, FixtureY) == 14);
static_assert(offsetof(OLD_POINT_DATA, Shape) == 16);
static_assert(offsetof(OLD_POINT_DATA, X) == 18);
static_assert(offsetof(OLD_POINT_DATA, Y) == 22);
static_assert(offsetof(OLD_POINT_DATA, PadHalfWidth) == 26);
static_assert(offsetof(OLD_POINT_DATA, PadHalfHeight) == 30);
static_assert(offsetof(OLD_POINT_DATA, FixtureHalfStepX) == 34);
static_assert(offsetof(OLD_POINT_DATA, FixtureHalfStepY) == 36);
static_assert(offsetof(OLD_POINT_DATA, Side) == 38);
static_assert(offsetof(OLD_POINT_DATA, PartsId) == 40);
static_assert(offsetof(OLD_POINT_DATA, Contents) == 50);
static_assert(offsetof(OLD_POINT_DATA, Grid) == 60);

static_assert(IsFileRecord<LAYER_HEAD_DATA> && sizeof(LAYER_HEAD_DATA) == 64);
static_assert(offsetof(LAYER_HEAD_DATA, LineCount) == 4);
static_assert(offsetof(LAYER_HEAD_DATA, FirstOffset) == 8);
static_assert(offsetof(LAYER_HEAD_DATA, EndOffset) == 12);
static_assert(offsetof(LAYER_HEAD_DATA, MinX) == 16);
static_assert(offsetof(LAYER_HEAD_DATA, MinY) == 20);
static_assert(offsetof(LAYER_HEAD_DATA, MaxX) == 24);
static_assert(offsetof(LAYER_HEAD_DATA, MaxY) == 28);
static_assert(offsetof(LAYER_HEAD_DATA, LayerType) == 32);
static_assert(offsetof(LAYER_HEAD_DATA, AuxValue) == 36);
static_assert(offsetof(LAYER_HEAD_DATA, MaxNet) == 40);
static_assert(offsetof(LAYER_HEAD_DATA, Version) == 44);
static_assert(offsetof(LAYER_HEAD_DATA, Polarity) == 48);
static_assert(offsetof(LAYER_HEAD_DATA, Reserved) == 52);
static_assert(offsetof(LAYER_HEAD_DATA, Converted) == 63);

static_assert(IsFileRecord<IMAGE_OBJ_DATA> && sizeof(IMAGE_OBJ_DATA) == 40);
static_assert(offsetof(IMAGE_OBJ_DATA, Shape) == 2);
static_assert(offsetof(IMAGE_OBJ_DATA, Polarity) == 4);
static_assert(offsetof(IMAGE_OBJ_DATA, SizeX) == 6);
static_assert(offsetof(IMAGE_OBJ_DATA, SizeY) == 8);
static_assert(offsetof(IMAGE_OBJ_DATA, Rotation) == 10);
static_assert(offsetof(IMAGE_OBJ_DATA, ShapeParam) == 12);
static_assert(offsetof(IMAGE_OBJ_DATA, Flags) == 14);
static_assert(offsetof(IMAGE_OBJ_DATA, Reserved15) == 15);
static_assert(offsetof(IMAGE_OBJ_DATA, X) == 16);
static_assert(offsetof(IMAGE_OBJ_DATA, Y) == 20);
static_assert(offsetof(IMAGE_OBJ_DATA, X2) == 24);
static_assert(offsetof(IMAGE_OBJ_DATA, Y2) == 28);
static_assert(offsetof(IMAGE_OBJ_DATA, Net) == 32);
static_assert(offsetof(IMAGE_OBJ_DATA, Reserved36) == 36);

static_assert(IsFileRecord<QZL_DCODE> && sizeof(QZL_DCODE) == 32);
static_assert(offsetof(QZL_DCODE, Shape) == 4);
static_assert(offsetof(QZL_DCODE, SizeX) == 8);
static_assert(offsetof(QZL_DCODE, SizeY) == 12);
static_assert(offsetof(QZL_DCODE, Rotation) == 16);
static_assert(offsetof(QZL_DCODE, SecondSize) == 24);
static_assert(offsetof(QZL_DCODE, UseCount) == 28);

static_assert(IsFileRecord<TEST_POINT_DATA> && sizeof(TEST_POINT_DATA) == 20);
static_assert(offsetof(TEST_POINT_DATA, X) == 8);
static_assert(offsetof(TEST_POINT_DATA, Side) == 16);

static_assert(IsFileRecord<NET_CHNB_DATA> && sizeof(NET_CHNB_DATA) == 52);
static_assert(offsetof(NET_CHNB_DATA, Chnb) == 4);
static_assert(offsetof(NET_CHNB_DATA, Net) == 12);
static_assert(offsetof(NET_CHNB_DATA, X) == 20);
static_assert(offsetof(NET_CHNB_DATA, Y) == 28);
static_assert(offsetof(NET_CHNB_DATA, Side) == 36);
static_assert(offsetof(NET_CHNB_DATA, State) == 44);

static_assert(IsFileRecord<OUT_FOREVER_DATA> && sizeof(OUT_FOREVER_DATA) == 68);
static_assert(offsetof(OUT_FOREVER_DATA, Nod) == 4);
static_assert(offsetof(OUT_FOREVER_DATA, Side) == 20);
static_assert(offsetof(OUT_FOREVER_DATA, X) == 36);
static_assert(offsetof(OUT_FOREVER_DATA, Y) == 52);

static_assert(IsFileRecord<COMPILE_DATA_INDEX> && sizeof(COMPILE_DATA_INDEX) == 20);
static_assert(offsetof(COMPILE_DATA_INDEX, MinX) == 4);
static_assert(offsetof(COMPILE_DATA_INDEX, MaxY) == 16);

static_assert(IsFileRecord<POLYGON_DATA_INDEX> && sizeof(POLYGON_DATA_INDEX) == 24);
static_assert(offsetof(POLYGON_DATA_INDEX, LastIndex) == 4);
static_assert(offsetof(POLYGON_DATA_INDEX, MinX) == 8);
static_assert(offsetof(POLYGON_DATA_INDEX, MaxY) == 20);

static_assert(IsFileRecord<FLOAT_XYVAL> && sizeof(FLOAT_XYVAL) == 8);
static_assert(offsetof(FLOAT_XYVAL, Y) == 4);

static_assert(IsFileRecord<FRAME_NAME_DATA> && sizeof(FRAME_NAME_DATA) == 40);
static_assert(offsetof(FRAME_NAME_DATA, Net) == 4);
static_assert(offsetof(FRAME_NAME_DATA, PartsId) == 8);

static_assert(IsFileRecord<ICT_GRID_DATA> && sizeof(ICT_GRID_DATA) == 128);
static_assert(offsetof(ICT_GRID_DATA, OrderType) == 4);
static_assert(offsetof(ICT_GRID_DATA, LabelSize) == 6);
static_assert(offsetof(ICT_GRID_DATA, Columns) == 8);
static_assert(offsetof(ICT_GRID_DATA, Rows) == 10);
static_assert(offsetof(ICT_GRID_DATA, X1) == 12);
static_assert(offsetof(ICT_GRID_DATA, Y1) == 16);
static_assert(offsetof(ICT_GRID_DATA, X2) == 20);
static_assert(offsetof(ICT_GRID_DATA, Y2) == 24);
static_assert(offsetof(ICT_GRID_DATA, LabelMode) == 46);
static_assert(offsetof(ICT_GRID_DATA, FirstLetter) == 48);
static_assert(offsetof(ICT_GRID_DATA, FirstNumber) == 50);
static_assert(offsetof(ICT_GRID_DATA, Swap) == 60);


}  // namespace BoardRecords
