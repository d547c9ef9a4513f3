/*
 * Value types for points and half-open rectangles, with constexpr helpers that build and query
 * them. Edges are stored as given, without sorting or checks: a rectangle with swapped edges has a
 * negative width or height and counts as empty.
 */
#pragma once
// Points and rectangles in pixels. A rectangle's right and bottom edges lie
// outside it: Rect(0, 0, 10, 5) covers columns 0..9 and rows 0..4.

struct TPoint {
    int x = 0;
    int y = 0;
    constexpr TPoint() = default;
    constexpr TPoint(int ax, int ay) : x(ax), y(ay) {}
    friend constexpr bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    constexpr TRect() = default;
    constexpr TRect(int l, int t, int r, int b) : Left(l), Top(t), Right(r), Bottom(b) {}
    constexpr TRect(const TPoint& topLeft, const TPoint& bottomRight)
        : Left(topLeft.x), Top(topLeft.y), Right(bottomRight.x), Bottom(bottomRight.y) {}
    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    constexpr TPoint TopLeft() const { return {Left, Top}; }
    constexpr TPoint BottomRight() const { return {Right, Bottom}; }
    constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    // An empty rectangle contains no point. Rect(0, 0, 10, 5) contains (9, 4) but neither (10, 4)
    // nor (9, 5).
    constexpr bool Contains(const TPoint& p) const { return p.x >= Left && p.x < Right && p.y >= Top && p.y < Bottom; }
    friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

constexpr TPoint Point(int x, int y) { return {x, y}; }
constexpr TRect Rect(int left, int top, int right, int bottom) { return {left, top, right, bottom}; }
// Takes a size where Rect takes edges: Bounds(10, 20, 5, 5) equals Rect(10, 20, 15, 25).
constexpr TRect Bounds(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }
