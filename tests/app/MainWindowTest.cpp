/*
 * Drives the main window on the headless host as a person would: focusing fields, selecting and
 * typing, pressing Tab and Enter, and clicking the Calculate button. SetUp registers the program's
 * resources, creates and shows the form and pumps messages before each test. Results() then reads
 * every Vd, Rd and FS label into a map keyed like "U DA-1,1 Vd". The tests cover the default
 * figures and the colour of each factor of safety, the Tab order, and the friction-angle floor.
 * They also cover the error box a fault raises and the regional decimal separator.
 */
#include "app/ProgramResources.h"
#include "app/window/TForm1.h"
#include "platform/controls/MessageBox.h"
#include "platform/system/RegionalSettings.h"
#include "tests/framework/FormFixture.h"

#include <map>
#include <memory>
#include <string>

namespace fundara::app {
namespace {

using namespace framework;
using engine::DesignApproach;
using engine::DrainageCondition;

// The results table as text: "U DA-1,1 Vd" -> caption, for every cell and figure.
using Table = std::map<std::string, std::string>;

class MainWindow : public framework::testing::FormFixture {
protected:
    void SetUp() override {
        // The title is set before the form exists; the error box's caption, checked as "Fundara",
        // is the application's title.
        Application()->SetTitle(TApplication::TitleFromProgramPath("fundara"));
        RegisterProgramResources();
        form = CreateMainWindow();
        form->Show();
        // Pending messages run here, so showing and focusing have taken effect before a test reads
        // the form.
        Pump();
    }
    Table Results() {
        Table table;
        for (DrainageCondition condition : engine::drainageConditions)
            for (DesignApproach approach : engine::designApproaches) {
                // "U " or "D " followed by the approach's caption; for example, Drained with DA1C1
                // gives "D DA-1,1".
                const std::string cell =
                    std::string(condition == DrainageCondition::Undrained ? "U " : "D ") +
                    std::string(engine::caption(approach));
                const TForm1::ResultLabels labels = form->LabelsOf(condition, approach);
                table[cell + " Vd"] = labels.Vd->Caption();
                table[cell + " Rd"] = labels.Rd->Caption();
                table[cell + " FS"] = labels.FS->Caption();
            }
        return table;
    }
    // A real click at a point inside the button: the field that had the focus leaves it first,
    // which the friction-angle test relies on.
    void ClickCalculate() { ClickAt(*form->BitBtn1, 50, 13); }
    // Replaces a field's text the way a person does: select all, type.
    void Retype(controls::TAdvEdit& field, const std::string& text) {
        field.SetFocus();
        Pump();
        field.SelectAll();
        // Typing an empty string over a selection would leave the old text, so Delete clears it
        // instead.
        if (text.empty())
            host.TypeKey(platform::VK_DELETE);
        host.TypeText(text);
        Pump();
    }
    // Runs Calculate expecting the error box; answers its text and closes it with Enter.
    std::string CalculateExpectingError() {
        ShownBox shown;
        // The answer is set up before the click that raises the box; afterwards shown holds the
        // box's caption, icon and text.
        AnswerNextMessageBox(shown);
        ClickCalculate();
        EXPECT_EQ(shown.caption, "Fundara") << "the application's title";
        EXPECT_TRUE(shown.icon) << "an error icon";
        return shown.text;
    }
    std::unique_ptr<TForm1> form;
};

TEST_F(MainWindow, OpensAtItsPlaceWithTheFirstFieldFocusedAndEmptyResults) {
    platform::RECT window;
    platform::GetWindowRect(form->Handle(), &window);
    // The designed place: the top-left corner at 348,138, a 600 by 577 client area, and the width
    // field focused.
    EXPECT_EQ(window.left, 348);
    EXPECT_EQ(window.top, 138);
    EXPECT_EQ(form->ClientWidth(), 600);
    EXPECT_EQ(form->ClientHeight(), 577);
    EXPECT_EQ(platform::GetFocus(), form->width->Handle());
    // Before any calculation every result label reads "-".
    for (const auto& [cell, caption] : Results())
        EXPECT_EQ(caption, "-") << cell;
}

TEST_F(MainWindow, TheDefaultInputsGiveTheTable) {
    // The values the form opens with give this table.
    ClickCalculate();
    const Table expected = {
        {"U DA-1,1 Vd", "586"}, {"U DA-1,1 Rd", "812"},  {"U DA-1,1 FS", "1.91"}, {"U DA-1,2 Vd", "447"},
        {"U DA-1,2 Rd", "601"}, {"U DA-1,2 FS", "1.41"}, {"U DA-2 Vd", "586"},    {"U DA-2 Rd", "580"},
        {"U DA-2 FS", "1.91"},  {"U DA-3 Vd", "586"},    {"U DA-3 Rd", "601"},    {"U DA-3 FS", "1.41"},
        {"D DA-1,1 Vd", "586"}, {"D DA-1,1 Rd", "1233"}, {"D DA-1,1 FS", "2.90"}, {"D DA-1,2 Vd", "447"},
        {"D DA-1,2 Rd", "766"}, {"D DA-1,2 FS", "1.80"}, {"D DA-2 Vd", "586"},    {"D DA-2 Rd", "881"},
        {"D DA-2 FS", "2.90"},  {"D DA-3 Vd", "586"},    {"D DA-3 Rd", "766"},    {"D DA-3 FS", "1.80"}};
    EXPECT_EQ(Results(), expected);
    for (DrainageCondition condition : engine::drainageConditions)
        for (DesignApproach approach : engine::designApproaches)
            EXPECT_EQ(form->LabelsOf(condition, approach).FS->Font()->Color(), 6645093);
}

TEST_F(MainWindow, AZeroFrictionAngleBecomesOneHundredthOnLeavingTheField) {
    Retype(*form->phi, "0");
    Type(platform::VK_TAB);
    // A friction angle of 0 becomes 0.01 on leaving the field; other values only get two decimals.
    EXPECT_EQ(form->phi->Text(), "0.01");
    Retype(*form->phi, "0.5");
    Type(platform::VK_TAB);
    EXPECT_EQ(form->phi->Text(), "0.50");
    Retype(*form->phi, "");
    ClickCalculate(); // the click takes the focus off the field first
    // The cleared field is also set to 0.01 when the click takes the focus, so the run uses 0.01.
    // The drained DA-1,1 factor then falls to 0.46 and is drawn in red, colour 255.
    EXPECT_EQ(form->phi->Text(), "0.01");
    EXPECT_EQ(Results()["D DA-1,1 FS"], "0.46");
    EXPECT_EQ(form->LabelsOf(DrainageCondition::Drained, DesignApproach::DA1C1).FS->Font()->Color(), 255);
}

TEST_F(MainWindow, TabVisitsTheElevenFieldsAndTheButtonThenStartsAgain) {
    std::vector<std::string> visited;
    // Thirteen presses from width: the eleven fields and the button, then the order wraps to width
    // and length.
    for (int i = 0; i < 13; ++i) {
        Type(platform::VK_TAB);
        TWinControl* focused = TWinControl::FindControl(platform::GetFocus());
        // "-" records a focus that is on no known control.
        visited.push_back(focused ? focused->Name() : "-");
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"length", "h1", "h2", "gamma", "cu", "c", "phi", "water",
                                                 "P", "Q", "BitBtn1", "width", "length"}));
}

TEST_F(MainWindow, AFactorOfExactlyOneIsShownInRed) {
    // No strength and no footing thickness: the resistance is the cover's weight, all the action.
    for (auto [field, text] : {std::pair{form->width, "1"},
                               {form->length, "1"},
                               {form->h1, "0"},
                               {form->h2, "1"},
                               {form->cu, "0"},
                               {form->P, "0"},
                               {form->Q, "0"}})
        Retype(*field, text);
    ClickCalculate();
    const TLabel* fs = form->LabelsOf(DrainageCondition::Undrained, DesignApproach::DA1C1).FS;
    EXPECT_EQ(fs->Caption(), "1.00");
    // An FS of exactly 1.00 is red (255), like the 0.46 below one, not the dark grey of the
    // default run.
    EXPECT_EQ(fs->Font()->Color(), 255);
}

TEST_F(MainWindow, EnterInAFieldRunsCalculate) {
    Retype(*form->Q, "70");
    // Q = 70 leaves the default result, so Vd matches the default table.
    Type(platform::VK_RETURN);
    EXPECT_EQ(Results()["U DA-1,1 Vd"], "586");
}

TEST_F(MainWindow, AFaultIsReportedWhereItHappensAndTheWindowGoesOn) {
    ClickCalculate();
    Retype(*form->length, "");
    // An empty length divides by zero; the labels keep the previous run's figures.
    EXPECT_EQ(CalculateExpectingError(), "Floating point division by zero.");
    EXPECT_EQ(Results()["U DA-1,1 Vd"], "586") << "the figures of the previous run stay";

    for (controls::TAdvEdit* field : {form->width, form->length, form->h1, form->h2, form->P, form->Q})
        Retype(*field, "0");
    Retype(*form->length, "2");
    EXPECT_EQ(CalculateExpectingError(), "Invalid floating point operation.");
    // With zero sizes and loads and a length of 2, U DA-1,2 already shows Vd and Rd of 0 when the
    // invalid operation stops the run. Its FS keeps the earlier 1.41.
    EXPECT_EQ(Results()["U DA-1,2 Vd"], "0");
    EXPECT_EQ(Results()["U DA-1,2 Rd"], "0");
    EXPECT_EQ(Results()["U DA-1,2 FS"], "1.41") << "its FS is not reached";

    Retype(*form->width, "2");
    Retype(*form->h1, "0.5");
    Retype(*form->h2, "0.5");
    Retype(*form->P, "270");
    Retype(*form->Q, "70");
    // These inputs bring back the default figures, so Calculate works normally after two faults.
    ClickCalculate();
    EXPECT_EQ(Results()["D DA-3 Rd"], "766") << "the window is usable after the error";
}

TEST_F(MainWindow, EveryFieldClearedIsAnInvalidOperationBeforeAnyFigure) {
    for (controls::TAdvEdit* field : {form->width, form->length, form->h1, form->h2, form->gamma, form->cu,
                                      form->c, form->phi, form->water, form->P, form->Q})
        Retype(*field, "");
    // With every field empty the fault comes before any label is written, so all of them stay "-".
    EXPECT_EQ(CalculateExpectingError(), "Invalid floating point operation.");
    for (const auto& [cell, caption] : Results())
        EXPECT_EQ(caption, "-") << cell;
}

TEST_F(MainWindow, FiguresUseTheRegionalDecimalSeparator) {
    platform::SetRegionalSettings({",", "."});
    // The form is rebuilt after the change, so it starts with the comma separator: its width field
    // shows 2,00.
    form.reset();
    form = CreateMainWindow();
    form->Show();
    Pump();
    EXPECT_EQ(form->width->Text(), "2,00");
    ClickCalculate();
    EXPECT_EQ(Results()["U DA-1,1 FS"], "1,91");
    // Point and comma are set back for the tests that follow.
    platform::SetRegionalSettings({".", ","});
}

} // namespace
} // namespace fundara::app
