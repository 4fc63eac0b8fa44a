#pragma once

#include "framework/graphics/TBitmap.h"

#include <memory>
#include <string>

namespace fundara::framework {

// What a picture control shows: a bitmap, which a stored layout names as one of the program's
// own pictures (Picture.Resource = 'FOOTING') or gives as BMP bytes (Picture.Data = {...}).
class TPicture : public TPersistent {
    FUNDARA_CLASS()
public:
    TBitmap* Bitmap() { return &bitmap_; }
    const TBitmap* Bitmap() const { return &bitmap_; }
    const std::string& Resource() const { return resource_; }
    void SetResource(const std::string& Value);
    std::vector<uint8_t> Data() const;
    void SetData(const std::vector<uint8_t>& Value);
    void Assign(const TPersistent& Source) override;

    TNotifyEvent OnChange;

private:
    void Changed();

    TBitmap bitmap_;
    std::string resource_;
};

} // namespace fundara::framework
