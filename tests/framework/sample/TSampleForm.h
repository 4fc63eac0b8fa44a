#pragma once

// A form read from a stored layout that holds one of every kind of control a window of this
// program is made of. Its buttons report what the engineer typed, so that the same form can be
// driven on the headless host and, through a probe program, on a real X server.

#include "framework/forms/TCustomForm.h"

#include <functional>
#include <string>

namespace fundara::framework::testing {

class TSampleForm : public TForm {
    FUNDARA_CLASS()
public:
    using TForm::TForm;

    // Reports "go first=... second=..." with the text of every edit on the form, in creation order.
    void GoClick(TObject* Sender);
    // Raises an error, which the application reports and survives.
    void FailClick(TObject* Sender);

    std::function<void(const std::string& line)> report;
    int clicks = 0;
};

// The pictures the sample layouts name: "SAMPLEGLYPH" (8 x 8 green on magenta) and
// "SAMPLEPICTURE" (32 x 32 blue).
void RegisterSampleResources();

// Registers the framework's classes and TSampleForm with the layout reader.
void RegisterSampleClasses();

} // namespace fundara::framework::testing
