// The compile run: every point of the shown side is bound to the pad, trace
// or polygon under it, or reported as unusual.
#include "platform/forms/LoopKeys.h"
#include "station/repair/CompileChannel.h"
#include "station/repair/PointCompile.h"

#include <algorithm>
#include <climits>
#include <cstring>

CompileChannel* ActiveCompileChannel = nullptr;
int AutoNetCounter = -999;

namespace PointCompile {

using namespace BoardRecords;

namespace {

// Looks at the probes in turn; true when one of the searches found something.
bool Locate(TForm2& board, const ImageIndex& index, TForm2::POINT_DATA& point) {
    const float x = point.X;
    const float y = point.Y;
    bool firstProbe = true;
    for (const ProbeOffset& probe : Probes) {
        const float px = x + probe.dx;
        const float py = y + probe.dy;
        if (SearchPads(board, index, point, px, py) || SearchTraces(board, index, point, px, py, firstProbe) ||
            SearchPolygons(board, index, point, px, py))
            return true;
        firstProbe = false;
    }
    return false;
}

int NextAutoNet() {
    if (AutoNetCounter < INT_MAX) ++AutoNetCounter;
    return AutoNetCounter;
}

}  // namespace

int CompilePoints(TForm2& board, int count, TForm2::POINT_DATA* points, PointSets which, Scan scan) {
    if (!points) return -1;
    int result = 1;
    UnusualPoints unusual;
    CompileChannel* channel = ActiveCompileChannel;

    // The bar moves in at most `maximum` steps, one every `step` points; a
    // set too small for that fills it at once.
    const int maximum = channel ? channel->ProgressMaximum() : 0;
    int step = maximum > 0 ? count / maximum : 0;
    int stepsShown = 0;
    if (step < 1) {
        step = 1;
        if (channel) channel->FillProgress();
        stepsShown = maximum;
    }

    const std::int16_t side = board.Side > 0 ? PointSideTop : PointSideBottom;
    // Nets of unusual points start above every net the board has.
    AutoNetCounter = std::max({AutoNetCounter, board.MaxNetNumber, 0});
    Platform::Forms::LoopKeys keys;
    const CompileOptions options = ReadCompileOptions();
    ImageIndex index;
    BuildImageIndex(board, options.searchInterior, scan, index);

    bool anyPointChanged = false;
    for (int i = 0; i < count; ++i) {
        if (i % step == 0 && stepsShown < maximum) {
            channel->StepProgress();
            ++stepsShown;
        }
        TForm2::POINT_DATA& point = points[i];
        if (point.Side != side || point.State == PointStateDeleted) continue;
        const TForm2::POINT_DATA before = point;
        if (!Locate(board, index, point)) {
            if (options.autoSetNetNo) point.Net = NextAutoNet();
            unusual.Add(point.Chnb);
        }
        anyPointChanged = anyPointChanged || std::memcmp(&before, &point, sizeof point) != 0;
        if (keys.TakeEscape()) {
            result = -1;
            break;
        }
    }

    if (unusual.Count() > 0 && channel) channel->AppendReport(unusual.ReportText(which, channel->ReportText()));
    // A run ended by Esc keeps the points it changed, so they must be saved too.
    if (result > 0 || anyPointChanged) board.SetDataChanged(true, which);
    return result;
}

}  // namespace PointCompile

int TForm2::CompilePointNets(int count, POINT_DATA* points, PointSets which) {
    return PointCompile::CompilePoints(*this, count, points, which, PointCompile::Scan::Indexed);
}
