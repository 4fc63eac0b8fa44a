// Any bytes as an INI file: every lookup answers, whatever the text.
#include "platform/system/IniFile.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file =
        fundara::platform::IniFile::FromText(std::string_view(reinterpret_cast<const char*>(data), size));
    file.ReadString("Form1", "width", "@");
    file.ReadInteger("form1", "LOOKUPCOUNT", 0);
    file.SectionExists("x");
    return 0;
}
