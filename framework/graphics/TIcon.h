#pragma once

#include "framework/graphics/TGraphic.h"

#include <string>
#include <string_view>

namespace fundara::framework {

// An icon made from one of the program's pictures: its colours where the picture is opaque, the
// background showing through where it is transparent. It keeps the picture's name, so that a copy
// in another size comes from the best-fitting picture of that name.
class TIcon : public TGraphic {
    FUNDARA_CLASS()
public:
    TIcon() = default;
    ~TIcon() override;
    TIcon(const TIcon&) = delete;
    TIcon& operator=(const TIcon&) = delete;

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    platform::HICON Handle() const { return handle_; }

    // The picture of that name nearest to `width` pixels wide, scaled to `width` by `width`
    // (its own size when 0). Throws Exception when the program has no picture of that name.
    void LoadFromResourceName(std::string_view name, int width = 0);
    // For stored layouts: the program's picture the icon shows.
    const std::string& Resource() const { return resource_; }
    void SetResource(const std::string& Value) { LoadFromResourceName(Value); }
    void Clear();

    void Assign(const TPersistent& Source) override;
    void Draw(TCanvas& canvas, const platform::RECT& rect) override;

private:
    void Changed();

    platform::HICON handle_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::string resource_;
};

} // namespace fundara::framework
