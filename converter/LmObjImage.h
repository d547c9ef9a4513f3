#pragma once
// The image records of one LM-OBJ pad or line. A pad becomes one flash per
// primitive of its D-code, a polygon primitive two box flashes and an
// outline; a line becomes one stroke per primitive; a flash larger than the
// area threshold is written as a line along its longer side.
#include "converter/LmObjRecords.h"

#include "records/BoardRecords.h"

#include <functional>

// The conversion's two passes over every layer: the first writes only the
// positive box flashes of polygon pads, so that they lie under everything
// the second writes.
constexpr int kLmObjBoxPass = 0;
constexpr int kLmObjMainPass = 1;

using LmObjRecordSink = std::function<void(const BoardRecords::IMAGE_OBJ_DATA&)>;

// Hands the item's records of this pass to `sink`, in order, and raises
// HighestNet by the item's net when its D-code is in range. A layer polarity
// of -1 inverts every record but the box flashes, unless selectMode is set.
void BuildItemRecords(const QZL_TMPOBJ_DATA& item, int pass, int layerPolarity, float areaThreshold, bool selectMode,
                      const LmObjRecordSink& sink);
