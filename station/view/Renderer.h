#pragma once
// The board renderer: the image layers back to front, the points, the net
// highlight and the marks, into the back buffer and the paint box. Every
// entry point takes one reading of the drawing options; the overloads with
// RenderOptions draw with the options given.
#include "records/BoardRecords.h"
#include "station/view/RenderOptions.h"

class TCanvas;
class TForm2;
struct TPoint;
struct TRect;
namespace Platform { class File; }

// The full render of the board window's view.
void DrawBoard(TForm2* form);
void DrawBoard(TForm2* form, const RenderOptions& options);

// An area filled with the board window's colour, solid pen of width 1 and
// solid brush left on the canvas.
void FillWithFormColour(TForm2& form, TCanvas& canvas, const TRect& area);

// A layer is drawn on up to this many bands of the picture, cut so that each
// holds about as many of its steps and taken as they come by as many threads
// as the machine has: more bands would draw the figures across their borders
// twice.
constexpr int kLayerBands = 8;

// Layer code: code mod 1000 below the layer count is a plain layer index;
// from the layer count on it is net mode for layer (code mod 1000 - count)
// with the net pair of MarkedNets at (code div 1000). With direct false a
// negative layer is composed off screen and XOR-copied onto the canvas.
void DrawImageBuffer(TForm2* form, int layerCode, TCanvas* canvas, bool direct,
                     const BoardRecords::IMAGE_OBJ_DATA* records, int count, const RenderOptions& options);

// One middle layer read from the start of its open file.
void DrawImageFile(TForm2* form, int layer, Platform::File& file, bool direct, TCanvas* canvas,
                   const RenderOptions& options);

// Layer 0 straight onto the canvas, as the small views and the printer page
// show it: the top buffer, else streamed from its file.
void DrawLayerZero(TForm2* form, TCanvas* canvas);
void DrawLayerZero(TForm2* form, TCanvas* canvas, const RenderOptions& options);

// The net pair of MarkedNets at pairIndex over the picture; with
// bufferedOnly only layer 0.
void DrawNets(TForm2* form, int pairIndex, TCanvas* canvas, bool bufferedOnly);
void DrawNets(TForm2* form, int pairIndex, TCanvas* canvas, bool bufferedOnly, const RenderOptions& options);

// One flash or one trace at its board position, drawn as the view draws it
// in the canvas's pen colour (the brush takes it too), sizes taken with the
// given scale; the pen width is kept.
void DrawPad(TForm2* form, TCanvas* canvas, float scale, BoardRecords::IMAGE_OBJ_DATA record);
void DrawTrace(TForm2* form, TCanvas* canvas, float scale, BoardRecords::IMAGE_OBJ_DATA record);

// The point sets DrawPoints tells apart: APS points are filled in their
// colour; parts pins are outlined, and hatched without a parts ID.
enum class PointKind { Aps, Parts };

// The points of one kind on one board side (TForm2::ViewTopSide, 0 or less
// the bottom) over the image.
void DrawPoints(TForm2* form, TCanvas* canvas, int count, PointKind kind, int side, BoardRecords::POINT_DATA* points);
void DrawPoints(TForm2* form, TCanvas* canvas, int count, PointKind kind, int side, BoardRecords::POINT_DATA* points,
                const RenderOptions& options);

// Up to 36 vertices around a centre, the first repeated after the last
// (`points` holds 37); returns the vertices made.
int RegularPolygon(TForm2* form, int centreX, int centreY, float rotation, TPoint* points, int vertices,
                   float radius);
// The four corners of a rotated rectangle in pixels, the first repeated;
// count is 5.
void RotatedRectangle(TForm2* form, TPoint* points, int* count, float scaleX, float scaleY, int originY, int originX,
                      float rotation, float halfY, float halfX, float boardY, float boardX);
