// Any bytes as a bitmap file: decoded, or refused with a BmpError.
#include "platform/gdi/BmpCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        fundara::platform::DecodeBmp({data, size});
    } catch (const fundara::platform::BmpError&) {
    }
    return 0;
}
