#pragma once
// What the board view and its tools carry from one event to the next for the
// board in the window: the overlays drawn with an inverting pen, a pending
// shift's reference, the drag preview's slices, the net pair drawn last, the
// Ask Point sequence of the last click, what the small views follow, and the
// answers a tool offers again (the "Delete" dialog's choices, the last pad
// size). The board window holds one value; a board loaded into the window
// starts from a fresh one, so nothing of the board before it reaches the next.
#include "platform/graphics/Geometry.h"
#include "station/view/GerberSearch.h"
#include "station/view/SmallViewShared.h"
#include "station/view/TimeSlices.h"

class TForm2;

// The tool that chose a pending shift's reference: a target click in another
// tool leaves the shift pending, since that tool's own reference was never
// chosen for this shift.
enum class ShiftTool { Points, Image };

struct BoardViewState {
    // A line drawn with an inverting pen, in paint-box pixels, kept so that
    // drawing it again erases it.
    struct PixelLine {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        bool operator==(const PixelLine&) const = default;
    };

    struct Measure {
        PixelLine shownLine;   // the rubber line as last drawn
        bool operator==(const Measure&) const = default;
    };

    struct Shift {
        // The reference point of Shift APS Data and Shift Parts Data; it
        // carries over between the two tools.
        float pointX = 0, pointY = 0;
        // The reference pad's centre of Shift Gerber Image.
        float padX = 0, padY = 0;
        ShiftTool referenceOwner = ShiftTool::Points;
        // The area gesture's paint-box corners as they were when it was chosen.
        int areaStartX = 0, areaStartY = 0, areaEndX = 0, areaEndY = 0;
        bool operator==(const Shift&) const = default;
    };

    struct AlignCross {
        PixelLine shown[2] {};   // the cross last drawn
        bool busy = false;       // set while it draws, against re-entry
        bool operator==(const AlignCross&) const = default;
    };

    struct NetHighlight {
        // The pair drawn last; a new pair marks every layer again.
        int lastPairA = -1, lastPairB = -1;
        bool operator==(const NetHighlight&) const = default;
    };

    struct DragSlices {
        // 1 the bottom buffer, 2 the middle layers, 3 the top buffer, 4 and
        // 5 no drawing; done at kDrawStagesDone.
        int stage = kDrawStagesDone;
        // The step of the next middle layer to stream (see BackLayerOrder).
        int layer = 0;
        bool operator==(const DragSlices&) const = default;
    };

    struct AskPointSearch {
        // The sequence of the last click on the image; Point Info's OK goes
        // on with it.
        GerberSearch click;
        bool operator==(const AskPointSearch&) const = default;
    };

    struct SmallViews {
        SmallViewPoints points;
        // Where the overview last followed the cursor, far enough off the
        // view that the first move always redraws it.
        TPoint followedAt{-10, -10};
        bool operator==(const SmallViews&) const = default;
    };

    struct DeleteRegion {
        // The "Delete" dialog's choices (its Item1 and Method1 indexes),
        // offered again at the next region: first APS Data and Border.
        int item = 0;
        int method = 1;
        bool operator==(const DeleteRegion&) const = default;
    };

    struct PadSize {
        // Adjust APS/Parts Size offers the size given last.
        static constexpr float first = 10;
        float last = first;
        bool operator==(const PadSize&) const = default;
    };

    Measure measure;
    Shift shift;
    AlignCross alignCross;
    NetHighlight nets;
    DragSlices slices;
    AskPointSearch askPoint;
    SmallViews smallViews;
    DeleteRegion deleteRegion;
    PadSize padSize;
};

// For a board loaded into the window: a shift or a measurement still pending
// is cancelled as Cancel Shift does it, and the state starts afresh.
void StartFreshBoardView(TForm2& form);
