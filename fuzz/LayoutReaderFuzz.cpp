// Any bytes as a stored form read into real components: the form and its controls, or a clean
// LayoutError with a line; nothing else may escape, and nothing may be left behind.
#include "controls/TAdvEdit.h"
#include "framework/controls/StandardClasses.h"
#include "framework/layout/LayoutError.h"
#include "framework/layout/LayoutReader.h"
#include "platform/Windowing.h"
#include "platform/host/headless/HeadlessHost.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fundara;
    static platform::HeadlessHost host;
    static const bool registered = [] {
        platform::InstallHost(&host);
        framework::RegisterFrameworkClasses();
        framework::TClassRegistry::Instance().Register(controls::TAdvEdit::StaticClass());
        return true;
    }();
    (void)registered;
    try {
        std::unique_ptr<framework::TComponent> root(framework::CreateFromLayout(
            std::string_view(reinterpret_cast<const char*>(data), size), nullptr));
    } catch (const framework::LayoutError&) {
    }
    platform::ResetWindowSystem();
    return 0;
}
