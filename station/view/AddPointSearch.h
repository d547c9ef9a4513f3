#pragma once
// What the add-point tool finds at a click: the copper a new point takes its
// net, place and size from, and the points already standing there.
#include "station/document/Form2.h"

// The pad, else the trace, at (x, y) among `records`, looked at from the
// last record down; clear records are left out, and with `withNetOnly` those
// without a net. A pad gives `record` its net, centre, half sizes, shape and
// rotation; a trace its net and half sizes of its narrower size held to
// 2..10, the place staying where it was. False when nothing is hit.
bool FindCopperAt(const TForm2::IMAGE_OBJ_DATA* records, int count, float x, float y, bool withNetOnly,
                  TForm2::POINT_DATA& record);

// Is (x, y) on the point's pad? A round pad is tested as the cross of its
// two half sizes.
bool PointCovers(const TForm2::POINT_DATA& point, float x, float y);

struct ExistingPoints {
    bool aps = false;
    bool parts = false;
};

// The points of `record`'s side at (x, y): each one there lends `record` its
// channel (an APS point; a part pin only while no APS point exists) or its
// parts ID and contents (a part pin); one not deleted exists and ends its
// scan, so a deleted point's channel is offered again.
ExistingPoints FindExistingPoints(const TForm2* form, float x, float y, TForm2::POINT_DATA& record);
