// Any bytes as a settings file: parsed, or refused with a clean Exception; what parses
// writes back to text that parses to the same values.
#include "platform/Exception.h"
#include "platform/system/SettingsStore.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using fundara::platform::SettingsStore;
    try {
        const auto store =
            SettingsStore::FromText(std::string_view(reinterpret_cast<const char*>(data), size));
        const std::string text = store.Text();
        if (SettingsStore::FromText(text).Text() != text)
            std::abort();
    } catch (const fundara::platform::Exception&) {
    }
    return 0;
}
