// The check of one point set: its unusual points counted and listed, in the
// check dialog's memo as well for the full check.
#include "messages/MessageTables.h"
#include "platform/forms/HourGlass.h"
#include "platform/forms/LoopKeys.h"
#include "platform/forms/Memo.h"
#include "platform/forms/ProgressBar.h"
#include "platform/system/types/Clock.h"
#include "platform/system/text/SysText.h"
#include "station/repair/CheckCompile.h"
#include "station/repair/CheckCompileForm.h"
#include "station/common/CompileOptions.h"
#include "station/common/MessageRows.h"

#include <algorithm>

namespace CheckCompile {

namespace {

constexpr int RowCheck = 433;            // "Check"
constexpr int RowTotalPointCount = 434;  // "Total Point Count= "
constexpr int RowCheckPointCount = 435;  // "Check Point Count= "

// The check dialog's memo and bar during a full check.
class FullCheckView {
public:
    FullCheckView(TCheckCompileForm* dialog, int count) : dialog_(dialog) {
        if (!dialog_) return;
        // Points per bar step, by whole division and at least 1. With Max 100 and 1050 points the
        // step is 10 and the threshold 5, so index 6 sets position 1 and index 16 sets position 2.
        step_ = std::max(1.0, static_cast<double>(count / std::max(dialog_->ProgressBar1->Max.get(), 1)));
        threshold_ = step_ / 2;
    }
    void Line(const AnsiString& text) {
        if (dialog_) dialog_->Memo1->Lines->Add(text);
    }
    void Progress(int index) {
        if (!dialog_ || index <= threshold_) return;
        dialog_->ProgressBar1->Position = static_cast<int>(index / step_) + 1;
        threshold_ += step_;
    }

private:
    TCheckCompileForm* dialog_;
    double step_ = 1;
    double threshold_ = 0;
};

// `total` is the size of the whole set, both sides included, while `checked` counts just the
// points of the shown side reached before the loop ended.
AnsiString FindingsBlock(PointSets which, int total, int checked, int unusual) {
    return MessageText(RowCheck) + PointCompile::SetNameText(which) + MessageText(MessageRow::NoCompilePoint) +
           "\n\n " + MessageText(RowTotalPointCount) + IntToStr(total) + "\n " + MessageText(RowCheckPointCount) +
           IntToStr(checked) + "\n " + MessageText(MessageRow::UnusualPointCount) + IntToStr(unusual);
}

}  // namespace

// Tests each point of the shown side against the copper and appends a block to CheckCompileText,
// which the caller clears before the first set so that the blocks of both sets add up.
void CheckPoints(TForm2& board, int count, TForm2::POINT_DATA* points, int full, PointSets which,
                 PointCompile::Scan scan) {
    if (!points) return;
    const bool partial = full == 0;
    int unusual = 0;
    int checked = 0;
    PointCompile::UnusualPoints list;
    // The unsigned difference from this start stays right when the tick count wraps. The clock is
    // read at unusual points only, so a partial check that finds none runs to its end.
    const std::uint32_t start = GetTickCount();
    const HourGlass busy;

    // For a partial check the dialog is null, which turns every view call into a no-op.
    FullCheckView view(partial ? nullptr : CheckCompileForm, count);
    view.Line("");
    view.Line(which == PointSets::Parts ? "Check Parts data" : "Check APS data");
    view.Line("");

    const std::int16_t side = board.Side > 0 ? BoardRecords::PointSideTop : BoardRecords::PointSideBottom;
    // Built once per set, so the option is read once and all points are judged by the same
    // records.
    const CopperTest copper(board, ReadCompileOptions().searchInterior, scan);
    Platform::Forms::LoopKeys keys;
    for (int i = 0; i < count; ++i) {
        view.Progress(i);
        const TForm2::POINT_DATA& point = points[i];
        if (point.Side != side) continue;
        const bool onCopper = copper.Holds(point.X, point.Y);
        ++checked;
        if (!onCopper) {
            ++unusual;
            // Counted but no longer listed.
            if (partial && GetTickCount() - start > PartialTimeLimitMs) break;
            list.Add(point.Chnb);
            // Only a partial check ends when the list closes; a full one goes on counting and
            // writing memo lines.
            if (partial && list.ListClosed()) break;
            if (unusual == 1) view.Line("Unusual Point:");
            view.Line(IntToStr(unusual) + ":  chnb= " + IntToStr(point.Chnb));
        }
        // Escape is looked at after the point is dealt with, so a stopped check still reports what
        // it found so far.
        if (keys.TakeEscape()) break;
    }

    // A set without unusual points adds nothing; CheckCompile takes a text still empty after both
    // sets as its OK result.
    if (unusual > 0) {
        if (!board.CheckCompileText.IsEmpty()) board.CheckCompileText += "\n\n";
        board.CheckCompileText += FindingsBlock(which, count, checked, unusual) + "\n" + list.List();
    }
}

}  // namespace CheckCompile

void TForm2::CheckCompileData(int count, POINT_DATA* points, int full, PointSets which) {
    CheckCompile::CheckPoints(*this, count, points, full, which, PointCompile::Scan::Indexed);
}
