// Any bytes as a skin file: archive, decryption (password "secret"), inflater, record chain and
// bitmaps. Reading must succeed or throw the program's error, nothing else.
#include "platform/Exception.h"
#include "skin/Tsk2SkinFileReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        fundara::skin::Tsk2SkinFileReader reader({data, size}, "secret");
        reader.SetTransparentColor(0xFF00FF);
    } catch (const fundara::platform::Exception&) {
    }
    return 0;
}
