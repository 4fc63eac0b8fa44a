// form-probe LAYOUT: shows a sample form read from a stored layout on the X display and prints what
// its buttons report, one line each, so that an end-to-end test can drive it like a person.
// Before the first report it prints "client X Y", the screen point of the form's client origin.

#include "controls/TAdvEdit.h"
#include "framework/forms/TApplication.h"
#include "framework/layout/LayoutReader.h"
#include "platform/Exception.h"
#include "platform/host/x11/DisplayHost.h"
#include "tests/framework/sample/TSampleForm.h"

#include <fstream>
#include <iostream>
#include <iterator>

int main(int argc, char** argv) {
    using namespace fundara;
    if (argc != 2) {
        std::cerr << "usage: form-probe LAYOUT\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    const std::string layout((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        std::unique_ptr<platform::Host> display = platform::OpenDisplayHost();
        platform::InstallHost(display.get());
        framework::testing::RegisterSampleResources();
        framework::testing::RegisterSampleClasses();
        framework::TClassRegistry::Instance().Register(controls::TAdvEdit::StaticClass());
        auto form = std::make_unique<framework::testing::TSampleForm>(nullptr);
        framework::ReadLayout(*form, layout);
        form->report = [](const std::string& line) { std::cout << line << std::endl; };
        form->Show();
        const platform::POINT origin = form->ClientToScreen({0, 0});
        std::cout << "client " << origin.x << " " << origin.y << std::endl;
        framework::Application()->Run();
        form.reset();
        platform::InstallHost(nullptr);
    } catch (const std::exception& error) {
        std::cerr << "form-probe: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
