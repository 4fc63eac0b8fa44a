#pragma once

#include "controls/TAdvEdit.h"
#include "framework/controls/StandardClasses.h"
#include "framework/layout/LayoutReader.h"
#include "platform/system/RegionalSettings.h"
#include "tests/framework/FormFixture.h"

#include <memory>
#include <string>

namespace fundara::controls::testing {

// A form of fields read from a stored layout on the headless host, run with a pair of separators:
// no rule may take a literal for the locale's.
class AdvEditForm : public framework::testing::FormFixture {
protected:
    void Open(const char* layout, const platform::RegionalSettings& separators) {
        regional = separators;
        platform::SetRegionalSettings(separators);
        framework::RegisterFrameworkClasses();
        framework::TClassRegistry::Instance().Register(TAdvEdit::StaticClass());
        form.reset(static_cast<framework::TForm*>(framework::CreateFromLayout(layout, nullptr)));
        form->Show();
        Pump();
    }
    // The form goes while the test's handlers can still run: a field losing the focus calls them.
    void TearDown() override {
        form.reset();
        platform::SetRegionalSettings({});
    }
    TAdvEdit* Field(const std::string& name) { return static_cast<TAdvEdit*>(form->FindComponent(name)); }
    // Text typed with "." standing for the decimal separator of the locale.
    void TypeNumber(const std::string& text) {
        for (char ch : text)
            host.TypeText(ch == '.' ? regional.decimalSeparator : std::string(1, ch));
        Pump();
    }
    // A text written for the "." / "," locale in this one's separators.
    std::string Local(std::string text) {
        for (char& ch : text)
            ch = ch == '.' ? '\1' : ch == ',' ? '\2' : ch;
        std::string local;
        for (char ch : text)
            local += ch == '\1'   ? regional.decimalSeparator
                     : ch == '\2' ? regional.thousandSeparator
                                  : std::string(1, ch);
        return local;
    }
    platform::COLORREF Background(framework::TControl& control) {
        platform::UpdateWindow(form->Handle());
        Pump();
        return PixelAt(*form, control, 3, 3);
    }

    platform::RegionalSettings regional;
    std::unique_ptr<framework::TForm> form;
};

inline std::string SeparatorsName(const platform::RegionalSettings& separators) {
    return separators.decimalSeparator == "." ? "Point" : "Comma";
}
inline std::string SeparatorPairName(const ::testing::TestParamInfo<platform::RegionalSettings>& info) {
    return SeparatorsName(info.param);
}

inline auto BothRegionalSeparators() {
    return ::testing::Values(platform::RegionalSettings{".", ","}, platform::RegionalSettings{",", "."});
}

} // namespace fundara::controls::testing
