#pragma once

#include "framework/graphics/Colors.h"
#include "framework/graphics/TCanvas.h"
#include "framework/graphics/TGraphic.h"
#include "platform/gdi/Bitmap.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace fundara::framework {

enum TPixelFormat { pfDevice, pf24bit, pf32bit };
enum TTransparentMode { tmAuto, tmFixed };

// A picture in memory with a canvas to draw on it. Its pixels are a platform bitmap; the canvas
// (a memory context holding that bitmap) is made on first use. When transparent, the pixels of
// its transparent colour are left out where it is drawn: with tmAuto that colour is the
// bottom-left pixel's, with tmFixed the one set.
class TBitmap : public TGraphic {
    FUNDARA_CLASS()
public:
    TBitmap();
    ~TBitmap() override;
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const override;
    int Height() const override;
    // Resizing keeps the pixels that still fit, at their places; new pixels are black.
    void SetWidth(int Value) { SetSize(Value, Height()); }
    void SetHeight(int Value) { SetSize(Width(), Value); }
    void SetSize(int width, int height);
    TPixelFormat PixelFormat() const { return pixelFormat_; }
    void SetPixelFormat(TPixelFormat Value) { pixelFormat_ = Value; }

    TColor TransparentColor() const;
    void SetTransparentColor(TColor Value);
    TTransparentMode TransparentMode() const { return transparentMode_; }
    void SetTransparentMode(TTransparentMode Value) { transparentMode_ = Value; }

    TCanvas* Canvas();
    platform::HBITMAP Handle() const { return handle_; }
    platform::Bitmap& Pixels();
    const platform::Bitmap& Pixels() const;

    // Throws platform::BmpError for bytes that are no bitmap, EFOpenError for a missing file.
    void LoadFromBytes(std::span<const uint8_t> bytes);
    void LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName) const;
    void LoadFromPixels(platform::Bitmap pixels);
    // A picture compiled into the program; throws Exception when there is none of that name.
    void LoadFromResourceName(std::string_view name);

    void Assign(const TPersistent& Source) override;
    void Draw(TCanvas& canvas, const platform::RECT& rect) override;

private:
    void Replace(platform::Bitmap pixels);
    void ReleaseCanvas();

    platform::HBITMAP handle_ = nullptr;
    std::unique_ptr<TCanvas> canvas_;
    platform::HGDIOBJ canvasOldBitmap_ = nullptr;
    TPixelFormat pixelFormat_ = pfDevice;
    TTransparentMode transparentMode_ = tmAuto;
    TColor transparentColor_ = clDefault;
};

} // namespace fundara::framework
