#pragma once
// An image control showing a picture, as a bitmap.
#include "platform/forms/Control.h"
#include "platform/graphics/Bitmap.h"

#include <memory>

// The picture of an image control: a bitmap that can be loaded or assigned.
class TPicture {
    std::unique_ptr<TBitmap> bitmap_ = std::make_unique<TBitmap>();   // first: Bitmap is bound to it

public:
    TBitmap* const Bitmap = bitmap_.get();

    void LoadFromFile(const AnsiString& fileName) { Bitmap->LoadFromFile(fileName); }
    void SaveToFile(const AnsiString& fileName) const { Bitmap->SaveToFile(fileName); }
    void Assign(const TBitmap* source) { Bitmap->Assign(source); }
    void Assign(const TPicture* source) { Bitmap->Assign(source->Bitmap); }
    int Width() const { return Bitmap->Width; }
    int Height() const { return Bitmap->Height; }
};

class TImage : public TControl {
    std::unique_ptr<TPicture> picture_ = std::make_unique<TPicture>();

public:
    explicit TImage(TComponent* owner);

    // Changes to the picture show when the event loop next waits.
    TPicture* const Picture = picture_.get();
    // Draws on the picture's bitmap.
    TCanvas* const Canvas = picture_->Bitmap->Canvas;
    // Scaled to the control's size; else drawn at the top left (or centred).
    Property<bool> Stretch = BindProperty<&TImage::GetStretch, &TImage::SetStretch>(this);
    Property<bool> Center = BindProperty<&TImage::GetCenter, &TImage::SetCenter>(this);

    bool GetStretch() const { return stretch_; }
    void SetStretch(const bool& value);
    bool GetCenter() const { return center_; }
    void SetCenter(const bool& value);

private:
    bool stretch_ = false;
    bool center_ = false;
};
