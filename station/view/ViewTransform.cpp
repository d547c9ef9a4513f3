/*
 * Keeps the view's surface size, board window, scale and origin in step. The home view takes its
 * window from the board's extents, while other callers set one around a centre; FitViewScale then
 * derives scale and origin from that window. The coordinate conversions only read the scale,
 * origin and mirror flags, so they match a new window only after the fit.
 */
#include "station/view/ViewTransform.h"

#include "platform/forms/HourGlass.h"
#include "platform/forms/PaintBox.h"
#include "platform/graphics/Bitmap.h"
#include "station/document/Form2.h"
#include "station/document/SavedPointSets.h"
#include "station/view/Renderer.h"
#include "station/view/SurfaceBitmap.h"
#include "station/view/Truncate.h"

#include <algorithm>
#include <iterator>

namespace {

using Ext = long double;

// The point files' box starts inverted at these corners, so that any point
// widens it; a board without layers and points shows 0 .. kEmptyBoardExtent.
constexpr float kPointBoxSeed = 32000;
constexpr float kEmptyBoardExtent = 16000;

}  // namespace

void ScreenToBoard(const TForm2* form, int screenX, int screenY, float* boardX, float* boardY) {
    // Summed in 64 bits, so pixel plus origin cannot overflow. With origin 100 and scale 2, pixel
    // 50 is board X 300, or 100 when mirrored.
    const long long sumX = form->ViewFlipX > 0 ? static_cast<long long>(screenX) + form->ViewOriginX
                                               : static_cast<long long>(form->ViewOriginX) - screenX;
    const long long sumY = form->ViewFlipY > 0 ? static_cast<long long>(form->ViewOriginY) - screenY
                                               : static_cast<long long>(screenY) + form->ViewOriginY;
    *boardX = static_cast<float>(static_cast<Ext>(sumX) * form->ViewScale);
    *boardY = static_cast<float>(static_cast<Ext>(sumY) * form->ViewScale);
}

// Truncates to whole pixels before the origin is applied: board X 300 at scale 2 gives 150, and
// origin 100 puts it on pixel 50. The scale must not be zero.
void BoardToScreen(const TForm2* form, int* screenX, int* screenY, float boardX, float boardY) {
    *screenX = PixelX(TruncToInt(Ext{boardX} / form->ViewScale), form->ViewFlipX, form->ViewOriginX);
    *screenY = PixelY(TruncToInt(Ext{boardY} / form->ViewScale), form->ViewFlipY, form->ViewOriginY);
}

// The centre words of the window keep their old values here; FitViewScale recomputes them from the
// new bounds, so it has to follow.
void SetViewWindow(TForm2* form, float scale, float centreX, float centreY) {
    const Ext halfW = form->ViewHalfWidth * Ext{scale};
    const Ext halfH = form->ViewHalfHeight * Ext{scale};
    form->ViewWindow[ViewMinX] = static_cast<float>(centreX - halfW);
    form->ViewWindow[ViewMinY] = static_cast<float>(centreY - halfH);
    form->ViewWindow[ViewMaxX] = static_cast<float>(centreX + halfW);
    form->ViewWindow[ViewMaxY] = static_cast<float>(centreY + halfH);
}

void FitViewScale(TForm2* form) {
    // A surface with no pixels has no scale; the view stays as it is.
    if (form->ViewWidth < 1 || form->ViewHeight < 1) return;
    float window[ViewWindowWords];
    std::copy(std::begin(form->ViewWindow), std::end(form->ViewWindow), window);
    const float cx = static_cast<float>((Ext{window[ViewMinX]} + window[ViewMaxX]) * 0.5);
    const float cy = static_cast<float>((Ext{window[ViewMinY]} + window[ViewMaxY]) * 0.5);
    window[ViewCentreX] = cx;
    window[ViewCentreY] = cy;

    const float sx = static_cast<float>((Ext{window[ViewMaxX]} - window[ViewMinX]) / form->ViewWidth);
    const float sy = static_cast<float>((Ext{window[ViewMaxY]} - window[ViewMinY]) / form->ViewHeight);
    // The larger scale lets the whole window fit on both axes: 1000 by 400 units on 500 by 400
    // pixels gives 2 and 1, so 2 is used.
    float scale = sx >= sy ? sx : sy;
    // A window without extent would give scale 0, and the divisions below need a positive one.
    if (scale < 0.01f) scale = 0.01f;
    form->ViewScale = scale;

    // The area the surface really covers at this scale, which can exceed the window on one axis;
    // the stored bounds are not widened to it.
    const float x0 = static_cast<float>(cx - form->ViewHalfWidth * Ext{scale});
    const float y0 = static_cast<float>(cy - form->ViewHalfHeight * Ext{scale});
    const float x1 = static_cast<float>(cx + form->ViewHalfWidth * Ext{scale});
    const float y1 = static_cast<float>(cy + form->ViewHalfHeight * Ext{scale});
    // The origin is the board edge at pixel 0, in pixels: the left edge, or the right one when
    // mirrored. For a covered X range of 0 to 1000 at scale 2 that is 0, or 500 mirrored.
    form->ViewOriginX = TruncToInt((form->ViewFlipX > 0 ? Ext{x0} : Ext{x1}) / scale);
    form->ViewOriginY = TruncToInt((form->ViewFlipY > 0 ? Ext{y1} : Ext{y0}) / scale);

    std::copy(std::begin(window), std::end(window), form->ViewWindow);
}

void LoadBoardView(TForm2* form, bool reload) {
    if (!form->PaintBox1) return;
    const int width = form->PaintBox1->Width;
    const int height = form->PaintBox1->Height;
    if (width < 1 || height < 1) return;

    if (reload) {
        const HourGlass busy;
        form->OpenGerberImage();
        form->SaveAllPointFiles();
        ReloadSavedPointSets(*form);
        delete form->BackBuffer;
        // Cleared first, so that a throwing allocation does not leave a pointer to the deleted
        // bitmap.
        form->BackBuffer = nullptr;
        form->BackBuffer = NewSurfaceBitmap(width, height);
        form->BackBufferRect = Rect(0, 0, width, height);
    }

    // The window and the surface size must both be set before the fit, which reads them.
    SetBoardWindow(form);
    form->ViewWidth = width;
    form->ViewHeight = height;
    form->ViewHalfWidth = width / 2;
    form->ViewHalfHeight = height / 2;
    FitViewScale(form);
    form->AtHomeView = true;
    if (!form->DeferRedraw) DrawBoard(form);
}

void SetBoardWindow(TForm2* form) {
    TForm2::LAYER_HEAD_DATA& first = form->LayerTable[0];
    if (form->LayerCount == 0) {
        // Without layers the point files give the extents.
        float box[4] = {kPointBoxSeed, kPointBoxSeed, -kPointBoxSeed, -kPointBoxSeed};
        auto widen = [&box](const TForm2::POINT_FILE_HEADER& header) {
            box[0] = std::min(box[0], header.MinX);
            box[1] = std::min(box[1], header.MinY);
            box[2] = std::max(box[2], header.MaxX);
            box[3] = std::max(box[3], header.MaxY);
        };
        if (form->ApsPoints && form->ApsCount > 0) widen(form->ApsHeader);
        if (form->PartsPoints && form->PartsCount > 0) widen(form->PartsHeader);
        // With no point set loaded the box is still inverted, 32000 against -32000, and the axis
        // falls back to 0 to 16000.
        if (box[0] > box[2]) {
            box[0] = 0;
            box[2] = kEmptyBoardExtent;
        }
        if (box[1] > box[3]) {
            box[1] = 0;
            box[3] = kEmptyBoardExtent;
        }
        // Kept in the first table entry even though no layer is loaded, so the window below is
        // read from one place in both cases.
        first.MinX = box[0];
        first.MinY = box[1];
        first.MaxX = box[2];
        first.MaxY = box[3];
    }
    float* window = form->ViewWindow;
    window[ViewMinX] = first.MinX;
    window[ViewMinY] = first.MinY;
    window[ViewMaxX] = first.MaxX;
    window[ViewMaxY] = first.MaxY;
    if (form->LayerCount > 1) {
        // The outer layers alone: the middle ones are not consulted.
        const TForm2::LAYER_HEAD_DATA& last = form->LayerTable[form->LayerCount - 1];
        window[ViewMinX] = std::min(window[ViewMinX], last.MinX);
        window[ViewMinY] = std::min(window[ViewMinY], last.MinY);
        window[ViewMaxX] = std::max(window[ViewMaxX], last.MaxX);
        window[ViewMaxY] = std::max(window[ViewMaxY], last.MaxY);
    }
}

// Returns to the home view without reloading, so a zoomed or shifted window is given up.
void TForm2::RedrawView() { LoadBoardView(this, false); }
