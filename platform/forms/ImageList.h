#pragma once
// A list of images of one size, drawn by index (tool buttons and list views
// show them). A bitmap wider than Width adds one image per Width pixels.
#include "platform/forms/Component.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Color.h"

#include <memory>
#include <vector>

class TImageList : public TComponent {
public:
    explicit TImageList(TComponent* owner);
    ~TImageList() override;

    // Changing the size empties the list, as in the class library.
    Property<int> Width = BindProperty<&TImageList::GetWidth, &TImageList::SetWidth>(this);
    Property<int> Height = BindProperty<&TImageList::GetHeight, &TImageList::SetHeight>(this);
    ReadOnlyProperty<int> Count = BindReadOnly<&TImageList::GetCount>(this);

    // Adds the images the bitmap holds; returns the index of the first, -1 for
    // none. The mask, when given, marks transparent pixels with white.
    int Add(TBitmap* image, TBitmap* mask);
    // Pixels of the given colour stay transparent when drawn.
    int AddMasked(TBitmap* image, TColor maskColor);
    void Delete(int index);
    void Clear();
    // Draws the image with its top-left corner at (x, y); a bad index draws nothing.
    void Draw(TCanvas* canvas, int x, int y, int index, bool enabled = true) const;
    // The image on a bitmap of the list's size (transparent pixels white).
    void GetBitmap(int index, TBitmap* image) const;

    int GetWidth() const { return width_; }
    void SetWidth(const int& value);
    int GetHeight() const { return height_; }
    void SetHeight(const int& value);
    int GetCount() const { return static_cast<int>(images_.size()); }

    // For the layer: the image with transparency, null for a bad index.
    const QImage* ImageAt(int index) const;

private:
    int AddImages(const TBitmap* image, const TBitmap* mask, bool byColor, TColor maskColor);
    int width_ = 16;
    int height_ = 16;
    std::vector<std::unique_ptr<QImage>> images_;
};
