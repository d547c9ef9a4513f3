#pragma once
// Small hit tests in board units (mils) shared by the mouse tools, the
// compile and the add-point tool. Values are 32-bit floats; each expression
// is evaluated in extended precision before it is stored back, so that the
// results match the stored data bit for bit.
#include "records/BoardRecords.h"

// Is (px, py) within tol of the segment (x1, y1)-(x2, y2)? Nearly vertical
// and nearly horizontal segments are rectangles with square ends; oblique
// ones have round ends.
bool PointNearSegment(float x1, float y1, float x2, float y2, float px, float py, float tol);

// Does segment (x1, y1)-(x2, y2) cross segment (x3, y3)-(x4, y4)? Parallel
// segments never cross, even when they overlap; touching ends do.
bool SegmentsCross(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);

// Turns (px, py) about the record's centre (cut to whole mils) by minus the
// record's rotation, into the frame of the unrotated pad.
void RotatePadRect(const BoardRecords::IMAGE_OBJ_DATA& record, float& px, float& py);

// The straight distance between two points, each step rounded to a float.
float PointDistance(float x1, float y1, float x2, float y2);
