#pragma once
// An opaque 32-bit image in memory with its canvas. Whatever PixelFormat is
// set to, the pixels are stored as 32 bits: ScanLine(row) points at Width
// 4-byte pixels laid out B, G, R, X (the X byte is 0xFF); note that TColor
// keeps red in its low byte instead. New areas are white.
#include "platform/base/Property.h"
#include "platform/graphics/Canvas.h"
#include "platform/system/text/AnsiString.h"
#include "platform/system/types/SysErrors.h"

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
    // The size asked for while one side is 0 and there are no pixels, so
    // that Width and then Height set one after the other make the image.
    int emptyWidth_ = 0;
    int emptyHeight_ = 0;


public:
    TBitmap();
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    Property<int> Width = BindProperty<&TBitmap::GetWidth, &TBitmap::SetWidth>(this);
    Property<int> Height = BindProperty<&TBitmap::GetHeight, &TBitmap::SetHeight>(this);
    // Takes pfDevice, pf24bit and pf32bit (EInvalidGraphic for others); pixels stay 32-bit.
    Property<TPixelFormat> PixelFormat = BindProperty<&TBitmap::GetPixelFormat, &TBitmap::SetPixelFormat>(this);
    // ScanLine[row]: the row's 32-bit B, G, R, X pixels; ERangeError outside.
    IndexedProperty<void*> ScanLine = BindIndexed<&TBitmap::GetScanLine>(this);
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

    int GetWidth() const;
    void SetWidth(const int& width) { SetSize(width, GetHeight()); }
    int GetHeight() const;
    void SetHeight(const int& height) { SetSize(GetWidth(), height); }
    TPixelFormat GetPixelFormat() const { return format_; }
    void SetPixelFormat(const TPixelFormat& format);
    void* GetScanLine(int row) const;
};
