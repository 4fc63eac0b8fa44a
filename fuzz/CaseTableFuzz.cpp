// Any bytes as a case table: either cases or a clean InputError, nothing else.
#include "app/calc/CaseTable.h"
#include "app/calc/InputError.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        fundara::app::calc::ReadCaseTable(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const fundara::app::calc::InputError&) {
    }
    return 0;
}
