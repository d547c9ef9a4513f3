// The list of a compile run's unusual points and the report block it makes.
#include "messages/MessageTables.h"
#include "platform/system/text/SysText.h"
#include "station/repair/PointCompile.h"
#include "station/common/MessageRows.h"

namespace PointCompile {
namespace {

constexpr int RowCompile = 428;   // "Compile"

// Channel numbers listed; later unusual points are only counted.
constexpr int ListedPoints = 11;
constexpr int PointsPerLine = 4;
constexpr int EntryWidth = 10;

}  // namespace

void UnusualPoints::Add(int chnb) {
    ++count_;
    if (count_ > ListedPoints + 1) return;
    if (count_ > ListedPoints) {
        list_ += " chnb= ......";
        return;
    }
    if (count_ % PointsPerLine == 1) list_ += "\n";
    AnsiString entry = IntToStr(chnb) + " , ";
    while (entry.Length() < EntryWidth) entry += ' ';
    list_ += " chnb= " + entry;
}

AnsiString SetNameText(PointSets which) {
    return MessageText(which == PointSets::Parts ? MessageRow::PartsDataReport : MessageRow::ApsDataReport);
}

bool UnusualPoints::ListClosed() const { return count_ > ListedPoints; }

AnsiString UnusualPoints::ReportText(PointSets which, const AnsiString& earlier) const {
    AnsiString text = earlier.IsEmpty() ? "" : "\n\n";
    text += MessageText(RowCompile) + SetNameText(which) + MessageText(MessageRow::NoCompilePoint) + "\n\n " +
            MessageText(MessageRow::UnusualPointCount) + IntToStr(count_) + "\n" + list_;
    return text;
}

}  // namespace PointCompile
