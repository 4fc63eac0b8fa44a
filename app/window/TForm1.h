#pragma once

#include "controls/TAdvEdit.h"
#include "engine/BearingResistance.h"
#include "framework/controls/TButton.h"
#include "framework/controls/TLabel.h"
#include "framework/forms/TCustomForm.h"

#include <array>

namespace fundara::app {

// The main window: eleven input fields, the Calculate button and the results table.
class TForm1 : public framework::TForm {
    FUNDARA_CLASS()
public:
    explicit TForm1(framework::TComponent* AOwner);

    // Reads the fields, runs the calculation and writes each figure as soon as it exists; an
    // arithmetic fault ends it where it happens and reaches the application's error report.
    void BitBtn1Click(framework::TObject* Sender);
    // A friction angle of 0 would make the drained formulas divide by zero.
    void phiExit(framework::TObject* Sender);

    engine::FootingCase ReadFootingCase() const;
    // The Vd, Rd and FS labels of one cell of the results table.
    struct ResultLabels {
        framework::TLabel* Vd;
        framework::TLabel* Rd;
        framework::TLabel* FS;
    };
    ResultLabels LabelsOf(engine::DrainageCondition condition, engine::DesignApproach approach) const;

    controls::TAdvEdit *width = nullptr, *length = nullptr, *h1 = nullptr, *h2 = nullptr, *gamma = nullptr,
                       *cu = nullptr, *c = nullptr, *phi = nullptr, *water = nullptr, *P = nullptr,
                       *Q = nullptr;
    framework::TBitBtn* BitBtn1 = nullptr;
};

// The window as the program makes it: from its stored layout, owned by the caller.
std::unique_ptr<TForm1> CreateMainWindow();

} // namespace fundara::app
