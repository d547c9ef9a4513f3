// The second pass over an IPC-D-356A file: each record to its slot, as it
// is read.
#include "converter/ipc356/Ipc356.h"
#include "converter/ipc356/Ipc356Drawn.h"
#include "converter/ipc356/Ipc356TestPoint.h"

#include "converter/LayerSlots.h"
#include "converter/TextPieces.h"
#include "converter/entry/ConverterState.h"

namespace Ipc356 {

namespace {

// The net with the offset of the input type added; it raises HighestNet.
NetField TakeNet(const Record& record, const NetNames& names) {
    NetField net = FindNet(record, names);
    if (net.found) {
        net.number += NetNumberOffset;
        RaiseHighestNet(net.number);
    }
    return net;
}

}  // namespace

void ReadRecords(TextPieceReader& input, const LayerScan& scan) {
    const int defaultLayer = LowestUsedSlot();
    DrawnRecords drawn;
    bool firstPointKept = false;
    Record record;
    std::string piece;
    while (input.Next(piece)) {
        TakeRecord(piece, record);
        if (record.parameter) continue;
        switch (record.code) {
        case kAdjacencyCode:
        case kAdjacencyMoreCode: continue;
        case kConductorCode: drawn.StartConductor(record, TakeNet(record, scan.names), defaultLayer); continue;
        case kOutlineCode: drawn.StartOutline(record, scan.edgeSlot); continue;
        case kConductorMoreCode:
        case kOutlineMoreCode: drawn.Continue(record); continue;
        default: break;
        }
        if (!IsTestRecord(record)) continue;
        const NetField net = TakeNet(record, scan.names);
        BoardRecords::IMAGE_OBJ_DATA flash;
        int slot = -1;
        if (!net.found || !ReadTestPoint(record, net, scan.lowestLayer, scan.highestLayer, flash, slot)) continue;
        AppendSlotRecord(slot, flash);
        // The first test point kept starts the box afresh.
        if (firstPointKept) {
            GrowImageExtents(flash.X, flash.Y);
        } else {
            StartImageExtents(flash.X, flash.Y);
            firstPointKept = true;
        }
    }
}

}  // namespace Ipc356
