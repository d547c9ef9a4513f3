#pragma once
// One key-in query taken apart and searched: the points it names, where they
// were found and the texts that name the result. Finding changes nothing; the
// board window then shows the result (TForm2::KeyInLocate).
#include "platform/system/text/AnsiString.h"
#include "station/view/MarkKind.h"

class TForm2;

// How a point is looked for: the key-in mode, except that mode 4 looks for
// a coordinate pair on side 0 and for a channel on side 1. A panel key-in's
// message for an unknown panel names no point at all.
enum class KeyInSearch { None = -1, Channel = 0, Coordinate = 1, RealDistance = 2, PartName = 3, Net = 7 };

struct KeyInPoint {
    AnsiString text;          // the point's part of the query
    AnsiString token;         // what the label names outside the coordinate searches
    AnsiString xText, yText;  // coordinate searches: the typed X and Y ("0" when empty)
    float x = 0, y = 0;       // the queried position in mils
    int channel = -1;         // the queried channel, or the one found for a net; below 0 none
    int queriedNet = 0;
    KeyInSearch search = KeyInSearch::None;
    bool channelOnSide = false; // mode 4: the channel must lie on the point's side
    int side = 0;             // as queried, then the located point's side
    int index = -1;           // the located record, -1 when not found
    int net = -1;             // the located net, -1 when not found
    float posX = 0, posY = 0; // the located point's drawing position
    AnsiString label;         // "@X100Y200 (Net::7)"

    bool Found() const { return index >= 0; }
    // The side a zoom-window mark is drawn for.
    int MarkSide() const { return Found() ? side : MarkNotFound; }
};

struct KeyInResult {
    enum class Outcome {
        Nothing,      // an empty query, or no point in it: no effect
        BoardMarker,  // a board marker line: `message` is shown, nothing searched
        NoArray,      // the searched point set is not loaded: `message` is shown
        Searched,
    };
    Outcome outcome = Outcome::Nothing;
    AnsiString message;
    int mode = 0;             // the mode the query was searched in
    AnsiString query;
    bool searchedParts = false;
    KeyInPoint points[2];     // in query order; a one-point query names one point twice
    bool swapped = false;     // Window 1 shows point 1: it lies higher on the board
    int lastLocated = -1;     // the last located point in query order; the cursor goes there
    AnsiString status;        // the labels in query order, then "Open" or "Short"

    const KeyInPoint& InWindow(int window) const { return points[swapped ? 1 - window : window]; }
    bool AnyFound() const { return points[0].Found() || points[1].Found(); }
    bool BothFound() const { return points[0].Found() && points[1].Found(); }
};

// Modes 1, 2 and 4 read coordinate pairs joined by "*".
bool IsCoordinateKeyInMode(int mode);

// An already rewritten query in modes 0 to 4 and 7. Each point is found by
// one pass over the searched point set.
KeyInResult FindKeyInPoints(const TForm2& board, const AnsiString& query, int mode);
