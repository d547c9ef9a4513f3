// A key-in query split into its one or two points, each read in the query's
// mode and looked for in the point set the mode searches.
#include "station/repair/KeyInQuery.h"

#include "records/FieldCopy.h"
#include "station/document/Form2.h"
#include "station/repair/KeyInForm.h"
#include "station/repair/KeyInSearch.h"
#include "station/common/MainWindow.h"
#include "station/common/ValueText.h"

#include <string>

namespace {

using KeyInModes::ApsNet;
using KeyInModes::DownUpD;
using KeyInModes::PartsId;
using KeyInModes::RealDistance;
using KeyInModes::Universal;

enum class Halves { None, Whole, Two };

// At the last separator, so that further separators stay in the first half.
// An empty half takes the other's text; without the separator both halves
// are the whole text.
Halves SplitAtLast(const std::string& text, char separator, std::string& first, std::string& second) {
    const std::size_t at = text.rfind(separator);
    if (at == std::string::npos) {
        first = second = text;
        return Halves::Whole;
    }
    first = text.substr(0, at);
    second = text.substr(at + 1);
    if (first.empty() && second.empty()) return Halves::None;
    if (first.empty()) first = second;
    if (second.empty()) second = first;
    return Halves::Two;
}

// Channels, part names and nets, joined by "+".
bool ReadNamedPoints(const AnsiString& query, int mode, KeyInResult& result, KeyInPartQuery& part) {
    std::string halves[2];
    const Halves split = SplitAtLast(query.str(), '+', halves[0], halves[1]);
    if (split == Halves::None) return false;
    for (int p = 0; p < 2; ++p) {
        KeyInPoint& point = result.points[p];
        point.text = point.token = AnsiString(halves[p]);
        if (mode == PartsId) {
            point.search = KeyInSearch::PartName;
            point.token = point.text.UpperCase();
        } else if (mode == ApsNet) {
            point.search = KeyInSearch::Net;
            point.queriedNet = TextToInt(point.text);
        } else {
            point.search = KeyInSearch::Channel;
            point.channel = TextToInt(point.text);
        }
    }
    part.query = query;
    part.variants = mode == PartsId && split == Halves::Whole && query.Pos(".") == 0 && query.Pos("-") == 0;
    return true;
}

// X "+" Y on side 0, X "/" Y on side 1; in mode 4 a side-1 point is a channel.
void ReadCoordinatePoint(KeyInPoint& point, int mode) {
    const std::string& text = point.text.str();
    std::size_t cut = text.rfind('+');
    point.side = BoardRecords::PointSideTop;
    if (cut == std::string::npos) {
        point.side = BoardRecords::PointSideBottom;
        cut = text.rfind('/');
        if (mode == DownUpD) {
            // A text with "/" is a coordinate pair and names no channel.
            point.search = KeyInSearch::Channel;
            point.channelOnSide = true;
            point.channel = cut == std::string::npos ? TextToInt(point.text) : -1;
            point.token = point.text;
            return;
        }
    }
    point.search = mode == RealDistance ? KeyInSearch::RealDistance : KeyInSearch::Coordinate;
    point.xText = cut == std::string::npos ? std::string() : text.substr(0, cut);
    point.yText = cut == std::string::npos ? text : text.substr(cut + 1);
    if (point.xText.IsEmpty()) point.xText = "0";
    if (point.yText.IsEmpty()) point.yText = "0";
    point.x = TextToReal(point.xText);
    point.y = TextToReal(point.yText);
    if (mode == RealDistance && TheMainWindow()) {
        point.x = static_cast<float>(TheMainWindow()->ConvertUnit(false, point.x));
        point.y = static_cast<float>(TheMainWindow()->ConvertUnit(false, point.y));
    }
}

// Coordinate pairs, joined by "*". The panel key-in's message for a panel
// the board does not have names no point.
bool ReadCoordinatePoints(const AnsiString& query, int mode, KeyInResult& result) {
    if (query.str().starts_with("Panel")) {
        for (KeyInPoint& point : result.points) point.text = point.token = query;
        return true;
    }
    std::string halves[2];
    if (SplitAtLast(query.str(), '*', halves[0], halves[1]) == Halves::None) return false;
    for (int p = 0; p < 2; ++p) {
        result.points[p].text = AnsiString(halves[p]);
        ReadCoordinatePoint(result.points[p], mode);
    }
    return true;
}

// A part named exactly as a whole query without "." or "-" takes the net and
// side of its part frame.
void TakeFrameName(const TForm2& board, const AnsiString& query, KeyInPoint& point) {
    if (!board.FrameNames || board.FrameNameCount <= 0 || query.Pos(".") != 0 || query.Pos("-") != 0) return;
    for (int i = 0; i < board.FrameNameCount; ++i) {
        const TForm2::FRAME_NAME_DATA& frame = board.FrameNames[i];
        if (AnsiString(FieldText(frame.PartsId)).Trim() != query) continue;
        point.net = frame.Net;
        point.side = frame.Side > 0 ? BoardRecords::PointSideBottom : BoardRecords::PointSideTop;
        return;
    }
}

AnsiString LabelOf(const KeyInPoint& point) {
    AnsiString label = point.side == BoardRecords::PointSideBottom ? "@" : "";
    if (point.search == KeyInSearch::Coordinate || point.search == KeyInSearch::RealDistance)
        label += "X" + point.xText + "Y" + point.yText;
    else
        label += point.token;
    return label + " (Net::" + AnsiString(point.net) + ")";
}

}  // namespace

bool IsCoordinateKeyInMode(int mode) { return mode == Universal || mode == RealDistance || mode == DownUpD; }

KeyInResult FindKeyInPoints(const TForm2& board, const AnsiString& query, int mode) {
    KeyInResult result;
    result.mode = mode;
    result.query = query;
    if (query.IsEmpty()) return result;
    // "###7" names a board of a panel's list; a lone "#" in front does not.
    const std::size_t marker = query.str().rfind('#');
    if (marker != std::string::npos && marker >= 1) {
        result.outcome = KeyInResult::Outcome::BoardMarker;
        result.message = "Change Board : " + AnsiString(query.str().substr(marker + 1));
        return result;
    }

    KeyInPartQuery part;
    const bool read = IsCoordinateKeyInMode(mode) ? ReadCoordinatePoints(query, mode, result)
                                             : ReadNamedPoints(query, mode, result, part);
    if (!read) return result;
    result.searchedParts = mode == PartsId;
    const TForm2::POINT_DATA* records = result.searchedParts ? board.PartsPoints : board.ApsPoints;
    const int count = result.searchedParts ? board.PartsCount : board.ApsCount;
    if (!records) {
        result.outcome = KeyInResult::Outcome::NoArray;
        result.message = AnsiString(result.searchedParts ? "Parts " : "APS ") + "Data not found...";
        return result;
    }

    result.outcome = KeyInResult::Outcome::Searched;
    for (int p = 0; p < 2; ++p) {
        KeyInPoint& point = result.points[p];
        // A query of one point names it twice; it is searched once.
        if (p == 1 && point.text == result.points[0].text) {
            point = result.points[0];
        } else {
            SearchKeyInPoint(records, count, part, point);
            if (point.Found() && point.search == KeyInSearch::PartName) TakeFrameName(board, query, point);
        }
        if (point.Found()) result.lastLocated = p;
        point.label = LabelOf(point);
        result.status += point.label + "+";
    }
    const KeyInPoint& first = result.points[0];
    const KeyInPoint& second = result.points[1];
    // With neither point found there is nothing to call open or short.
    if (result.AnyFound()) result.status += first.net == second.net ? "Open" : "Short";
    result.swapped = result.BothFound() && first.posY < second.posY;
    return result;
}
