#pragma once
// An opaque 32-bit image in memory with its canvas. Whatever PixelFormat is
// set to, the pixels are stored as 32 bits: ScanLine(row) points at Width
// 4-byte pixels laid out B, G, R, X (the X byte is 0xFF); note that TColor
// keeps red in its low byte instead. New areas are white.
#include "platform/graphics/Canvas.h"
#include "platform/system/AnsiString.h"
#include "platform/system/SysErrors.h"

#include <memory>

class QImage;

class EInvalidGraphic : public Exception { using Exception::Exception; };

enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };
enum TBitmapHandleType { bmDIB, bmDDB };

class TBitmap {
    // Declared first: Canvas below is bound to them.
    std::unique_ptr<QImage> image_;
    std::unique_ptr<TCanvas> canvas_;
    TPixelFormat format_ = pfDevice;

    class SizeProperty {
    public:
        SizeProperty(TBitmap& b, bool width) : b_(b), width_(width) {}
        operator int() const { return get(); }
        int get() const { return width_ ? b_.GetWidth() : b_.GetHeight(); }
        SizeProperty& operator=(int v) {
            width_ ? b_.SetSize(v, b_.GetHeight()) : b_.SetSize(b_.GetWidth(), v);
            return *this;
        }
        SizeProperty& operator=(const SizeProperty& o) { return *this = o.get(); }
    private:
        TBitmap& b_;
        bool width_;
    };
    class PixelFormatProperty {
    public:
        explicit PixelFormatProperty(TBitmap& b) : b_(b) {}
        operator TPixelFormat() const { return b_.format_; }
        TPixelFormat get() const { return b_.format_; }
        PixelFormatProperty& operator=(TPixelFormat f);
        PixelFormatProperty& operator=(const PixelFormatProperty& o) { return *this = o.get(); }
    private:
        TBitmap& b_;
    };
    class ScanLineProperty {
    public:
        explicit ScanLineProperty(TBitmap& b) : b_(b) {}
        void* operator[](int row) const { return b_.GetScanLine(row); }
    private:
        TBitmap& b_;
    };

public:
    TBitmap();
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    SizeProperty Width{*this, true};
    SizeProperty Height{*this, false};
    PixelFormatProperty PixelFormat{*this};
    // ScanLine[row]: the row's 32-bit B, G, R, X pixels; ERangeError outside.
    ScanLineProperty ScanLine{*this};
    TBitmapHandleType HandleType = bmDIB;

    TCanvas* const Canvas = canvas_.get();

    // Keeps the pixels that still fit; new pixels are white.
    void SetSize(int width, int height);
    // Reads a BMP (or any image Qt reads): EFOpenError when the file cannot be
    // opened, EInvalidGraphic when it holds no image. Names are the system's paths.
    void LoadFromFile(const AnsiString& fileName);
    // Writes the whole file or nothing: PNG for a ".png" name, else BMP.
    // EFCreateError when it cannot.
    void SaveToFile(const AnsiString& fileName) const;
    void Assign(const TBitmap* source);

    // For the layer.
    QImage* Image();
    const QImage* Image() const;

private:
    int GetWidth() const;
    int GetHeight() const;
    void* GetScanLine(int row);
};
