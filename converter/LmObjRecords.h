#pragma once
// The records of an LM-OBJ file and the tables they are read into. The file
// is a text of one record per line: type 7 defines a layer, type 6 a D-code
// as a list of aperture primitives, types 2 and 3 put a pad or a line of a
// D-code on a layer. The conversion reads the whole file into these tables
// before it writes any layer image; each parser ignores a record that does
// not match its grammar, keeping what it had added before the mismatch.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

constexpr int kLmObjLayerMax = 16384;
constexpr int kLmObjDcodeMax = 40000;
// Type-2, type-3 and type-7 records are read up to this many characters.
constexpr std::size_t kLmObjRecordMax = 255;
// Layer names hold at most this many characters.
constexpr std::size_t kLmObjLayerNameMax = 31;

// Layer types, from the layer name.
constexpr std::int32_t kLmObjTopSignal = 2;
constexpr std::int32_t kLmObjBottomSignal = 3;
constexpr std::int32_t kLmObjInnerSignal = 4;

// Primitive kinds of a D-code.
constexpr std::int32_t kLmObjRound = 2;
constexpr std::int32_t kLmObjRectangle = 5;
constexpr std::int32_t kLmObjPolygonVertex = 11;

// Item kinds.
constexpr std::int32_t kLmObjPad = 2;
constexpr std::int32_t kLmObjLine = 3;

// One layer definition.
struct OBJ_LAYER_DATA {
    char Name[32];               // the quoted name, NUL-terminated
    std::int32_t LayerNumber;
    std::int32_t LayerType;      // kLmObjTopSignal, kLmObjBottomSignal, kLmObjInnerSignal
    std::int32_t Polarity;       // 1 positive, -1 negative
    std::int32_t FirstKey;       // the number the name starts with
    std::int32_t SecondKey;      // the next number in the name, -1 when none
    std::int32_t CopperFlag;     // 1 when the name's first letter is "C", else -1
};
static_assert(sizeof(OBJ_LAYER_DATA) == 56);
static_assert(offsetof(OBJ_LAYER_DATA, LayerNumber) == 32);
static_assert(offsetof(OBJ_LAYER_DATA, CopperFlag) == 52);

// A D-code's place in DcodePrimitiveList.
struct OBJ_DCODE_INDEX {
    std::int32_t Dcode;          // -1 when empty
    std::int32_t Counter;        // the sequence number the next primitive takes; 0 when empty
    std::int32_t FirstPosition;  // of the D-code's first primitive, -1 when empty
};
static_assert(sizeof(OBJ_DCODE_INDEX) == 12);
static_assert(offsetof(OBJ_DCODE_INDEX, FirstPosition) == 8);

// One aperture primitive, in mils relative to the pad.
struct QZL_DCODE_DATA {
    float X;                     // centre, or the polygon vertex
    float Y;
    float SizeX;                 // full width and height
    float SizeY;
    std::int32_t Dcode;
    std::int32_t Kind;           // kLmObjRound, kLmObjRectangle, kLmObjPolygonVertex
    std::int32_t Polarity;       // 1, or -1 for a lower-case letter
    std::int32_t Sequence;       // shared by the vertices of one polygon
};
static_assert(sizeof(QZL_DCODE_DATA) == 32);
static_assert(offsetof(QZL_DCODE_DATA, Dcode) == 16);
static_assert(offsetof(QZL_DCODE_DATA, Sequence) == 28);

// One pad or line, in file units (0.1 micrometre).
struct QZL_TMPOBJ_DATA {
    std::int32_t Kind;           // kLmObjPad, kLmObjLine
    std::int32_t Dcode;
    std::int32_t X1;
    std::int32_t Y1;
    std::int32_t X2;             // 0 for a pad
    std::int32_t Y2;
    std::int32_t Net;
};
static_assert(sizeof(QZL_TMPOBJ_DATA) == 28);
static_assert(offsetof(QZL_TMPOBJ_DATA, X1) == 8);
static_assert(offsetof(QZL_TMPOBJ_DATA, Net) == 24);

// The tables, empty (none) outside a conversion.
extern std::vector<OBJ_LAYER_DATA> LayerDefTable;            // by layer number
extern std::vector<OBJ_DCODE_INDEX> DcodeIndexTable;         // by D-code
extern std::vector<QZL_DCODE_DATA> DcodePrimitiveList;       // in the order defined
extern std::vector<std::vector<QZL_TMPOBJ_DATA>> LayerItemLists;   // by layer number, in file order
// The layer names shown in the log so far.
extern int LoggedLayerNameCount;

inline int DcodePrimitiveCount() { return static_cast<int>(DcodePrimitiveList.size()); }

// The tables with every entry empty, ready for one file.
void AllocateLmObjTables();
// The tables back to none.
void ReleaseLmObjTables();
// The working state as a freshly loaded library has it: ResetLmObjState
// (Converters.h), which every import window calls as it is shown.

// A length or coordinate of the file in mils, as a 32-bit product.
float LmObjMils(float fileUnits);

// Both return false when the text starts with a line end or NUL, or when
// nothing is left. SkipBlanks removes the leading blanks and tabs;
// DropFirstField removes the text up to the first blank, tab or line end,
// then the blanks and tabs after it.
bool SkipBlanks(std::string_view& text);
bool DropFirstField(std::string_view& text);

// A type-7 record: stores the layer's definition, replacing an earlier one
// of its number. The layer number, or -1 when the record is not accepted.
// A name that could not be a folder name is refused with a log line.
int ParseLayerRecord(std::string_view text);

// A type-6 record, whole: appends the primitives of its quoted list. The
// D-code, or -1.
int ParseDcodeRecord(std::string_view text);

// One C or L primitive token of D-code d; d, or -1.
int AddShapePrimitive(std::string_view token, int d);
// One P primitive token of D-code d; 1, or -1.
int AddPolygonPrimitive(std::string_view token, int d);

// A type-2 or type-3 record: appends the pad or line to its layer's list,
// and names in the log each defined layer as its first item arrives.
void ParsePadLineRecord(std::string_view text);
