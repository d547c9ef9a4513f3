#pragma once
// Draws the image records of one layer onto a canvas: flashes by aperture
// shape, traces with the pen width of their aperture, polygons, and the
// composition of negative layers. One painter lives for one drawing call, so
// the memory of the last segment drawn lasts exactly that call.
#include "platform/graphics/Canvas.h"
#include "records/BoardRecords.h"

#include <climits>
#include <memory>
#include <vector>

class TBitmap;
class TForm2;

class LayerPainter {
public:
    using Record = BoardRecords::IMAGE_OBJ_DATA;

    struct Setup {
        TCanvas* target = nullptr;
        bool direct = false;        // false: a negative layer is composed off screen
        TColor layerColor = 0;
        TColor background = 0;
        int layerPolarity = 1;
        bool thin = false;
        bool lines = true;
        int base = 1;               // base pen width
        bool markedShapes = true;   // shapes 14, 15 and 17 with their marks (buffers only)
        float sizeScale = 0;        // board units per pixel of the aperture sizes; 0: the view's
    };

    LayerPainter(TForm2& form, const Setup& setup);
    ~LayerPainter();
    LayerPainter(const LayerPainter&) = delete;
    LayerPainter& operator=(const LayerPainter&) = delete;

    // A negative layer: fills `pixels` with the layer colour (off screen
    // unless direct) and draws dark records in the background colour.
    void BeginNegative(const TRect& pixels);
    // The pixel rectangle of the view window, widened by one pixel.
    TRect ViewWindowPixels() const;

    // Net mode: the drawing colour, and the pens of the net's size class.
    void SetNetStyle(TColor colour, bool lines, bool thin, int base);
    bool LinesShown() const { return lines_; }

    // Recomputes the pen width when the aperture changed; false for a
    // record of aperture shape 0.
    bool TakeAperture(const Record& record);
    // Record polarity times layer polarity; a change ends a pending
    // composition and switches the drawing colour (unless keepColour).
    void TakePolarity(const Record& record, bool keepColour);
    // Records passed over without drawing changed the aperture or the
    // polarity: the next record takes its own as a change.
    void ForgetAperture() { haveAperture_ = false; }
    void ForgetPolarity() { polarity_ = kNoPolarity; }

    void Flash(const Record& record);
    void Line(const Record& record);
    // The same for one flash alone at a pixel position the caller placed
    // (the inspectors place it as the mouse tools do): the view window is
    // not asked.
    void FlashAt(const Record& record, int x, int y);

    // A band of a picture drawn by several threads draws only the figures
    // reaching its rows. The figures drawn on other rows still leave the
    // full walk's painter a last segment (a line drawn again is drawn only
    // once) and a pen width (an outline is drawn with the pen left to it).
    // Whether the view window lets a flash or a line draw.
    bool Draws(const Record& record) const { return DrawsIn(record, minX_, minY_, maxX_, maxY_); }
    // What Draws says for a view window of these bounds.
    static bool DrawsIn(const Record& r, float minX, float minY, float maxX, float maxY) {
        if (r.Kind == BoardRecords::ImageKindFlash) return !FlashCulledBy(r, minX, minY, maxX, maxY);
        return r.Kind == BoardRecords::ImageKindLine && !LineCulledBy(r, minX, minY, maxX, maxY);
    }
    // Whether the view window lets every flash and line draw whose box (a
    // flash's centre, a line's ends) lies in this one.
    bool DrawsAllWithin(float minX, float minY, float maxX, float maxY) const {
        return minX >= minX_ && minY >= minY_ && maxX <= maxX_ && maxY <= maxY_;
    }
    // The last segment drawn is that line's (or none).
    void RememberSegment(const Record* line);
    // The pen width an aperture change leaves.
    void ResetPen();
    // Leaves the pen width and the last segment as drawing the flash or the
    // line with the current aperture would, without drawing.
    void PassOver(const Record& record);
    // A polygon's vertex records, already collected.
    void AddVertex(const Record& record);
    void ClosePolygon();

    // Ends a pending composition.
    void Finish();

    TCanvas& Canvas() { return *draw_; }

private:
    // No record's polarity times a layer's (int16 times int32) is this.
    static constexpr long long kNoPolarity = LLONG_MIN;

    void ApplyColour();
    void Compose();
    // Works out the sizes of the aperture last taken, once it is drawn with.
    void ResolveAperture();
    int ToX(float x) const;
    int ToY(float y) const;
    // A flash or a line once placed: Flash and Line take it inline, so the
    // entry for one flash costs the board view nothing.
    [[gnu::always_inline]] void FlashFigure(const Record& record, int x, int y);
    [[gnu::always_inline]] void LineFigure(const TPoint& from, const TPoint& to);
    void DrawFlashShape(int shape, const Record& record, int x, int y);
    // The shape a flash is drawn as, and the width of a ring's cross.
    int FlashShape(int shape) const;
    int CrossWidth(const Record& record) const;
    static bool FlashCulledBy(const Record& r, float minX, float minY, float maxX, float maxY) {
        return r.X < minX || r.Y < minY || r.X > maxX || r.Y > maxY;
    }
    static bool LineCulledBy(const Record& r, float minX, float minY, float maxX, float maxY) {
        return (r.X < minX && r.X2 < minX) || (r.Y < minY && r.Y2 < minY) || (r.X > maxX && r.X2 > maxX) ||
               (r.Y > maxY && r.Y2 > maxY);
    }
    bool FlashCulled(const Record& r) const { return FlashCulledBy(r, minX_, minY_, maxX_, maxY_); }
    bool LineCulled(const Record& r) const { return LineCulledBy(r, minX_, minY_, maxX_, maxY_); }
    void Circle(int x, int y, int r, int inset, bool hollow);
    void LineBox(int x, int y, int f, int g);
    bool RepeatsLastSegment(const TPoint& a, const TPoint& b);

    TForm2& form_;
    Setup setup_;
    TCanvas* draw_;
    std::unique_ptr<TBitmap> scratch_;
    bool pending_ = false;

    float scale_, invScale_, sizeScale_;
    int originX_, originY_, flipX_, flipY_;
    float minX_, minY_, maxX_, maxY_;

    TColor colour_;
    bool hollow_;
    bool thin_;
    bool lines_;
    int base_;
    long long polarity_;

    bool haveAperture_ = false;
    bool apertureResolved_ = false;
    int lastShape_ = 0, lastSizeX_ = 0, lastSizeY_ = 0;
    float fx_ = 0, fy_ = 0;
    int f_ = 0, g_ = 0, h_ = 0, w_ = 1;
    bool squareEnds_ = false;

    bool haveSegment_ = false;
    TPoint segmentFrom_, segmentTo_;

    std::vector<TPoint> polygon_;
};
