#pragma once

#include "framework/classes/TComponent.h"
#include "framework/graphics/Colors.h"
#include "platform/ApiTypes.h"

#include <cstdint>
#include <vector>

namespace fundara::framework {

class TBitmap;
class TCanvas;

// Pictures of one size in a row, each with a mask, drawn by index: the images beside menu
// captions and on buttons. Changing the size empties the list. Whoever shows the pictures
// listens to OnChange and draws again.
class TImageList : public TComponent {
    FUNDARA_CLASS()
public:
    explicit TImageList(TComponent* AOwner);
    ~TImageList() override;

    int Width() const { return width_; }
    void SetWidth(int Value) { SetSize(Value, height_); }
    int Height() const { return height_; }
    void SetHeight(int Value) { SetSize(width_, Value); }
    void SetSize(int width, int height);
    int Count() const;
    platform::HIMAGELIST Handle() const { return handle_; }

    // The bitmap is cut into pictures of the list's width; the mask is white where the
    // background shows (none: every pixel is drawn). Answers the index of the first picture, -1
    // when the bitmap is narrower than one picture.
    int Add(TBitmap* Image, TBitmap* Mask);
    // The pixels of `MaskColor` are the background.
    int AddMasked(TBitmap* Image, TColor MaskColor);
    void Clear();
    // A disabled picture is drawn in greys. An index outside the list draws nothing.
    void Draw(TCanvas& Canvas, int X, int Y, int Index, bool Enabled = true) const;

    // For stored layouts: the pictures and their masks as two BMP strips.
    std::vector<uint8_t> Data() const;
    void SetData(const std::vector<uint8_t>& Value);

    TNotifyEvent OnChange;

protected:
    void Change();

private:
    void Recreate();

    int width_ = 16;
    int height_ = 16;
    platform::HIMAGELIST handle_ = nullptr;
};

} // namespace fundara::framework
