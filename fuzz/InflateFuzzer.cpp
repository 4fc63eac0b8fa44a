// Any bytes as a raw Deflate stream. Our inflater must end cleanly; where zlib, which checks more,
// decodes the stream, ours must give the same bytes.
#include "skin/Inflater.h"
#include "tests/skin/Zlib.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fundara::skin;
    MemorySource source({data, size});
    MemorySink sink(64u << 20);
    const bool ok = Inflate(source, sink);
    const auto expected = test::ZlibInflate(std::vector<uint8_t>(data, data + size));
    if (expected && (!ok || sink.Bytes() != *expected))
        std::abort();
    return 0;
}
