/*
 * Turns part records into the column text of the four program forms. ProgramLines puts the form's
 * header and the start line first, then appends what RecordLine gives for each record: a formatted
 * line, or an empty string when the form does not admit the record. Records are taken in the order
 * they stand in, so sorting is the caller's job and comes before. Nothing here keeps state or
 * touches a file.
 */
#include "station/output/TestProgramText.h"

#include "platform/system/text/CodePage.h"
#include "platform/system/text/Format.h"
#include "records/FieldCopy.h"
#include "station/output/TestProgramOrder.h"

#include <cstdint>

namespace TestProgramText {
namespace {

using Platform::Format;

// Contents longer than this are cut, never inside a double-byte character.
constexpr std::size_t kContentsWidth = 19;
constexpr char kNoText[] = "=====";
constexpr char kNoArea[] = "===";
constexpr std::int32_t kAreaByteMask = 0xFF;
constexpr int kAreaLetterShift = 8;
// "_ZPC931.ITP" prints this for a pin without a channel.
constexpr std::int32_t kChannelWithout = 0;

// The result views either the caller's characters or the static placeholder, so it must not
// outlive the text passed in.
std::string_view OrNoText(std::string_view text) { return text.empty() ? std::string_view(kNoText) : text; }

std::string_view NameText(const POINT_DATA& r) { return OrNoText(TestProgramOrder::NameOf(r)); }

// The cut comes before the test for empty text. Contents of 25 single-byte characters print their
// first 19.
std::string_view ContentsText(const POINT_DATA& r) {
    return OrNoText(Platform::CutAtCharacter(FieldText(r.Contents), kContentsWidth));
}

// Shape holds two things at once, the point type under PointShapeMask and the power flag, so
// neither may be read from the raw value.
int TypeOf(const POINT_DATA& r) { return r.Shape & BoardRecords::PointShapeMask; }
const char* PowerText(const POINT_DATA& r) { return (r.Shape & BoardRecords::PointShapeFlag) ? "PWR" : "SIG"; }
// Sides are stored from 0 and printed from 1: a Side of 0 comes out as "L1".
int PrintedSide(const POINT_DATA& r) { return r.Side + 1; }
// The net is printed with %u, so a negative number would appear as a large one, -1 as 4294967295.
std::uint32_t NetOf(const POINT_DATA& r) { return static_cast<std::uint32_t>(r.Net); }

// The area code: a letter and a number. A code with a number but no letter
// writes the letter's byte as it is, a NUL, as the line's format gives it.
bool HasArea(const POINT_DATA& r) { return r.Grid != 0; }
// The mask follows the shift, so bits above the second byte do not reach the letter. A Grid of
// 0x4105 gives the letter "A" here and the number 5 from the low byte, printed as "A5".
char AreaLetter(const POINT_DATA& r) { return static_cast<char>((r.Grid >> kAreaLetterShift) & kAreaByteMask); }
int AreaNumber(const POINT_DATA& r) { return r.Grid & kAreaByteMask; }

// Itp leaves the switch, so the return after it serves that form and also gives the function a
// result for a value outside the enum.
std::string Header(Form form) {
    switch (form) {
    case Form::Pro:
        return Format("%-6s%-8s%-6s%-16s%-16s%-10s%-10s%-7s%4s\n\n", "Area", "Test.", "Side", "Parts ID", "Contents",
                      "Abs. X", "Abs. Y", "Nets.", "Type")
            .str();
    case Form::Qzn:
        return Format("%-8s%-12s%-12s%-10s%-10s%-7s%-5s%-6s%-7s\n\n", "Numb.", "Parts ID", "Contents", "Abs. X",
                      "Abs. Y", "Nets.", "Side", "Type", "SIG/PWR")
            .str();
    case Form::Zpc931Itp:
        return Format("%-13s%-5s %6s %-13s %-10s %-10s %-5s %-8s(unit in mills)\n\n", "Parts", "Area", "TestNo.",
                      "Contents", "Pos. X", "Pos. Y", "Nets.", "SIG/PWR")
            .str();
    case Form::Itp:
        break;
    }
    return Format("%-16s%-5s %6s  %-16s %-10s %-10s %6s %-8s(unit in mills)\n\n", "Parts", "Area", "TestNo.",
                  "Contents", "Pos. X", "Pos. Y", "Nets.", "SIG/PWR")
        .str();
}

// "%c%-4d" fills the same five columns as "%-5s" does for "===". The two formats also pad name and
// contents differently, to 10 with an area and to 14 without, so they differ in more than the area
// text.
std::string ProLine(const POINT_DATA& r) {
    if (HasArea(r))
        return Format("%c%-4d T%-5d  L%-3d  %-10s  %-10s  X%-7.1f  Y%-7.1f  N%-5u  P%d\n", AreaLetter(r), AreaNumber(r),
                      r.Chnb, PrintedSide(r), NameText(r), ContentsText(r), r.X, r.Y, NetOf(r), TypeOf(r))
            .str();
    return Format("%-5s T%-5d  L%-3d  %-14s  %-14s  X%-7.1f  Y%-7.1f  N%-5u  P%d\n", kNoArea, r.Chnb, PrintedSide(r),
                  NameText(r), ContentsText(r), r.X, r.Y, NetOf(r), TypeOf(r))
        .str();
}

std::string QznLine(const POINT_DATA& r) {
    return Format("T%-5d  %-10s  %-10s  X%-7.1f  Y%-7.1f  N%-5u  L%-3d P%-3d %5s\n", r.Chnb, NameText(r),
                  ContentsText(r), r.X, r.Y, NetOf(r), PrintedSide(r), TypeOf(r), PowerText(r))
        .str();
}

// The channel is a parameter and not read from the record, because the two ITP forms treat a
// negative one differently: "_ZPC931.ITP" passes 0 in its place, ".ITP" passes it unchanged and
// prints -1 as "T-1".
std::string ItpLine(const POINT_DATA& r, std::int32_t channel) {
    if (HasArea(r))
        return Format("%-12s %c%-4d T%-5d  %-12s  X %-7.1f  Y %-7.1f  N%-4u %5s\n", NameText(r), AreaLetter(r),
                      AreaNumber(r), channel, ContentsText(r), r.X, r.Y, NetOf(r), PowerText(r))
            .str();
    return Format("%-12s %-5s T%-5d  %-12s  X %-7.1f  Y %-7.1f  N%-4u %5s\n", NameText(r), kNoArea, channel,
                  ContentsText(r), r.X, r.Y, NetOf(r), PowerText(r))
        .str();
}

// ".ITP" writes the pins of named parts: a separator after a letter prefix,
// and a channel or a pin after the separator.
bool ItpAdmits(const POINT_DATA& r) {
    // "R12-3" has s = 3 and p = 1 and is admitted even without a channel, since a pin follows the
    // separator. "R12-" needs a channel of 0 or more. "R12" fails on s = 0, and "12-3" on p = 0.
    const std::string_view name = TestProgramOrder::NameOf(r);
    const TestProgramOrder::PartNameKey key = TestProgramOrder::KeyOf(name);
    return key.s > 0 && key.p > 0 && (r.Chnb >= 0 || TestProgramOrder::HasPin(name, key));
}

std::string RecordLine(Form form, const POINT_DATA& r) {
    switch (form) {
    case Form::Pro: return ProLine(r);
    // Channel 0 is a real channel here; just the negative ones are left out.
    case Form::Qzn: return r.Chnb >= 0 ? QznLine(r) : std::string();
    case Form::Zpc931Itp:
        return TestProgramOrder::IsListedName(TestProgramOrder::NameOf(r))
                   ? ItpLine(r, r.Chnb < 0 ? kChannelWithout : r.Chnb)
                   : std::string();
    case Form::Itp: break;
    }
    return ItpAdmits(r) ? ItpLine(r, r.Chnb) : std::string();
}

}  // namespace

Form FormOf(std::string_view extension) {
    if (extension == ".PRO") return Form::Pro;
    if (extension == ".QZN") return Form::Qzn;
    if (extension == "_ZPC931.ITP") return Form::Zpc931Itp;
    // Lower-case ".pro" ends here too, as case counts in the comparisons.
    return Form::Itp;
}

// `records` must hold at least `count` entries. A count of 0 still gives the header and the start
// line.
std::string ProgramLines(Form form, const POINT_DATA* records, int count) {
    std::string text = Header(form) + "// START \n";
    for (int i = 0; i < count; ++i) text += RecordLine(form, records[i]);
    return text;
}

// Prints the extents as the header holds them, so the caller brings the header up to date first. A
// MinX of 125 gives "Xmin :=   125.0".
std::string LocationLines(const POINT_FILE_HEADER& header) {
    std::string text = "\nTest Data Location ====>\n";
    text += Format("Xmin := %7.1f\n", header.MinX).str();
    text += Format("Xmax := %7.1f\n", header.MaxX).str();
    text += Format("Ymin := %7.1f\n", header.MinY).str();
    text += Format("Ymax := %7.1f\n", header.MaxY).str();
    return text;
}

}  // namespace TestProgramText
