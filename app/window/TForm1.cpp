/*
 * Defines the main calculator window and wires it to the calculation. The class registration
 * publishes the handler methods and the input, output and button fields by name, so the stored
 * layout can bind its controls and events to them. BitBtn1Click reads the eleven fields into a
 * FootingCase and runs the calculation with a LabelSink. The sink writes each figure into the
 * label that LabelsOf finds by name for a given drainage condition and design approach.
 * CreateMainWindow has to register every class the layout names before ReadLayout builds the form.
 */
#include "app/window/TForm1.h"

#include "app/CalculationRun.h"
#include "framework/NumberFormat.h"
#include "framework/classes/TClassBuilder.h"
#include "framework/controls/StandardClasses.h"
#include "framework/layout/LayoutReader.h"
#include "platform/system/RegionalSettings.h"

namespace fundara::app {

using namespace framework;
using engine::DesignApproach;
using engine::DrainageCondition;

// The layout text that ReadLayout turns into this form's controls and property values.
extern const char* const form1Layout;

namespace {

constexpr TColor passColour = 6645093; // dark grey
constexpr TColor failColour = 255;     // red

// The label names of each cell, in the column order of the results table.
struct CellNames {
    const char* Vd;
    const char* Rd;
    const char* FS;
};
// The rows are indexed by int(approach), so they must follow the order of the DesignApproach
// enumerators; for example, index 1 under undrained conditions uses Label6, Label12 and Label15.
constexpr CellNames undrainedCells[] = {{"Label8", "Label11", "Label14"},
                                        {"Label6", "Label12", "Label15"},
                                        {"Label16", "Label17", "Label18"},
                                        {"Label21", "Label20", "Label19"}};
// Same row order as the undrained table, for the drained half of the results.
constexpr CellNames drainedCells[] = {{"Label27", "Label30", "Label33"},
                                      {"Label25", "Label31", "Label34"},
                                      {"Label35", "Label36", "Label37"},
                                      {"Label40", "Label39", "Label38"}};

// Uses the decimal separator from the current regional settings; the callers pass 0 decimals for
// Vd and Rd and 2 for FS.
std::string figure(double value, int decimals) {
    return FormatFixed(value, decimals, platform::CurrentRegionalSettings().decimalSeparator);
}

// Writes each figure into its label the moment the calculation hands it on.
class LabelSink : public CellSink {
public:
    explicit LabelSink(const TForm1& form) : form_(form) {}
    // The labels are looked up by name on every call; nothing is cached between calls.
    void DesignFigures(DrainageCondition condition, DesignApproach approach, double Vd, double Rd) override {
        const TForm1::ResultLabels labels = form_.LabelsOf(condition, approach);
        labels.Vd->SetCaption(figure(Vd, 0));
        labels.Rd->SetCaption(figure(Rd, 0));
    }
    void SafetyFactor(DrainageCondition condition, DesignApproach approach, double FS) override {
        TLabel* label = form_.LabelsOf(condition, approach).FS;
        // The colour follows engine::passes, so a failing safety factor is shown in failColour and
        // a passing one in passColour.
        label->Font()->SetColor(engine::passes(FS) ? passColour : failColour);
        label->SetCaption(figure(FS, 2));
    }

private:
    const TForm1& form_;
};

} // namespace

// The method and field names registered here are the names the layout refers to; renaming a member
// without changing its string here breaks the binding.
FUNDARA_DEFINE_CLASS(TForm1, [] {
    return TClassBuilder<TForm1>("TForm1", &TForm::StaticClass())
        .Method("BitBtn1Click", &TForm1::BitBtn1Click)
        .Method("phiExit", &TForm1::phiExit)
        .Field("width", &TForm1::width)
        .Field("length", &TForm1::length)
        .Field("h1", &TForm1::h1)
        .Field("h2", &TForm1::h2)
        .Field("gamma", &TForm1::gamma)
        .Field("cu", &TForm1::cu)
        .Field("c", &TForm1::c)
        .Field("phi", &TForm1::phi)
        .Field("water", &TForm1::water)
        .Field("P", &TForm1::P)
        .Field("Q", &TForm1::Q)
        .Field("BitBtn1", &TForm1::BitBtn1)
        .Build();
})

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner) {}

// The brace list fills FootingCase in order, so these eleven values must stay in the order of its
// members or constructor parameters.
engine::FootingCase TForm1::ReadFootingCase() const {
    return {width->ValueAsFloat(), length->ValueAsFloat(), h1->ValueAsFloat(), h2->ValueAsFloat(),
            gamma->ValueAsFloat(), cu->ValueAsFloat(),     c->ValueAsFloat(),  phi->ValueAsFloat(),
            water->ValueAsFloat(), P->ValueAsFloat(),      Q->ValueAsFloat()};
}

// The label table is chosen by drainage condition and the row by approach; each name is resolved
// through FindComponent and treated as a TLabel.
TForm1::ResultLabels TForm1::LabelsOf(DrainageCondition condition, DesignApproach approach) const {
    const CellNames& names =
        (condition == DrainageCondition::Undrained ? undrainedCells : drainedCells)[int(approach)];
    const auto find = [this](const char* name) { return static_cast<TLabel*>(FindComponent(name)); };
    return {find(names.Vd), find(names.Rd), find(names.FS)};
}

// The sink refers to this form and lives only for the duration of RunCalculation, which writes
// into the labels as it goes.
void TForm1::BitBtn1Click(TObject*) {
    LabelSink sink(*this);
    RunCalculation(ReadFootingCase(), sink);
}

// Only an exact zero is replaced, and it becomes 0.01; any other value, negative ones included, is
// left as typed.
void TForm1::phiExit(TObject*) {
    if (phi->ValueAsFloat() == 0.0)
        phi->SetValueAsFloat(0.01);
}

// The registrations come first so that ReadLayout can create TAdvEdit and TForm1 by class name.
// The form has no owner and belongs to the returned pointer.
std::unique_ptr<TForm1> CreateMainWindow() {
    RegisterFrameworkClasses();
    TClassRegistry::Instance().Register(controls::TAdvEdit::StaticClass());
    TClassRegistry::Instance().Register(TForm1::StaticClass());
    auto form = std::make_unique<TForm1>(nullptr);
    ReadLayout(*form, form1Layout);
    return form;
}

} // namespace fundara::app
