// Any bytes as a stored layout: a tree, or a clean LayoutError with a line.
#include "framework/layout/LayoutError.h"
#include "framework/layout/LayoutParser.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        fundara::framework::ParseLayout(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const fundara::framework::LayoutError&) {
    }
    return 0;
}
