#include "framework/graphics/TPicture.h"

#include "framework/classes/TClassBuilder.h"

namespace fundara::framework {

FUNDARA_DEFINE_CLASS(TPicture, [] {
    return TClassBuilder<TPicture>("TPicture", &TPersistent::StaticClass())
        .String("Resource", &TPicture::Resource, &TPicture::SetResource, "string")
        .Bytes("Data", &TPicture::Data, &TPicture::SetData)
        .Build();
})

void TPicture::SetResource(const std::string& Value) {
    bitmap_.SetResource(Value);
    Changed();
}

std::vector<uint8_t> TPicture::Data() const {
    return bitmap_.Data();
}

void TPicture::SetData(const std::vector<uint8_t>& Value) {
    bitmap_.SetData(Value);
    Changed();
}

void TPicture::Assign(const TPersistent& Source) {
    if (const auto* picture = dynamic_cast<const TPicture*>(&Source))
        bitmap_.Assign(picture->bitmap_);
    else
        bitmap_.Assign(Source);
    Changed();
}

void TPicture::Changed() {
    if (OnChange)
        OnChange(this);
}

} // namespace fundara::framework
