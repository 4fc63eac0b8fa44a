/*
 * Wraps one bitmap together with the name of the program picture it was loaded from, and fires
 * OnChange after every load or copy. Loading BMP bytes or copying a plain TBitmap clears the name,
 * since those pixels no longer come from a named picture.
 */
#include "framework/graphics/TPicture.h"

#include "framework/classes/TClassBuilder.h"
#include "platform/gdi/BmpCodec.h"

namespace fundara::framework {

FUNDARA_DEFINE_CLASS(TPicture, [] {
    return TClassBuilder<TPicture>("TPicture", &TPersistent::StaticClass())
        .String("Resource", &TPicture::Resource, &TPicture::SetResource, "string")
        .Bytes("Data", &TPicture::Data, &TPicture::SetData)
        .Build();
})

void TPicture::SetResource(const std::string& Value) {
    // The name is recorded only after the load returns, so a failing load leaves it unchanged.
    bitmap_.LoadFromResourceName(Value);
    resource_ = Value;
    Changed();
}

std::vector<uint8_t> TPicture::Data() const {
    // The pixels are written even when a Resource name exists.
    return platform::EncodeBmp24(bitmap_.Pixels());
}

void TPicture::SetData(const std::vector<uint8_t>& Value) {
    bitmap_.LoadFromBytes(Value);
    resource_.clear();
    Changed();
}

void TPicture::Assign(const TPersistent& Source) {
    if (const auto* picture = dynamic_cast<const TPicture*>(&Source)) {
        bitmap_.Assign(picture->bitmap_);
        resource_ = picture->resource_;
        Changed();
        return;
    }
    if (const auto* bitmap = dynamic_cast<const TBitmap*>(&Source)) {
        bitmap_.Assign(*bitmap);
        resource_.clear();
        Changed();
        return;
    }
    TPersistent::Assign(Source);
}

void TPicture::Changed() {
    if (OnChange)
        OnChange(this);
}

} // namespace fundara::framework
