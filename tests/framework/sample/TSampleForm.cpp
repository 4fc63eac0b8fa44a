/*
 * Publishes the sample form's class with its two click handlers, and registers the pictures and
 * classes that the sample layouts name. GoClick builds one report line from the form's edits, and
 * FailClick only throws. The registration functions are meant to run before a layout that uses
 * them is read.
 */
#include "tests/framework/sample/TSampleForm.h"

#include "framework/Resources.h"
#include "framework/SysUtils.h"
#include "framework/classes/TClassBuilder.h"
#include "framework/controls/StandardClasses.h"
#include "framework/controls/TCustomEdit.h"

#include <algorithm>
#include <iterator>
#include <span>

namespace fundara::framework::testing {

FUNDARA_DEFINE_CLASS(TSampleForm, [] {
    // The builder publishes GoClick and FailClick under these names with TForm as the parent
    // class, so a stored layout can bind button events to them by name.
    return TClassBuilder<TSampleForm>("TSampleForm", &TForm::StaticClass())
        .Method("GoClick", &TSampleForm::GoClick)
        .Method("FailClick", &TSampleForm::FailClick)
        .Build();
})

void TSampleForm::GoClick(TObject*) {
    // The click is counted before the line is built, so clicks also changes when no report
    // callback is set.
    ++clicks;
    std::string line = "go";
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* edit = dynamic_cast<TCustomEdit*>(Components(i)))
            line += " " + edit->Name() + "=" + edit->Text();
    // When report is empty, the click only changes the counter.
    if (report)
        report(line);
}

void TSampleForm::FailClick(TObject*) {
    throw Exception("The sample failed");
}

void RegisterSampleResources() {
    // Both arrays and the picture table are static, so the pixel memory they point to stays alive
    // after this function returns.
    static uint32_t glyph[8 * 8];
    static uint32_t square[32 * 32];
    std::fill(std::begin(glyph), std::end(glyph), 0xFFFF00FFu);
    // For y = 2 the fill covers indices 18 to 21. Over rows 2 to 5 this gives a 4 x 4 square at
    // columns 2 to 5, with a two-pixel margin of the first colour all round.
    for (int y = 2; y < 6; ++y)
        std::fill(glyph + y * 8 + 2, glyph + y * 8 + 6, 0xFF00C000u);
    std::fill(std::begin(square), std::end(square), 0xFF0000FFu);
    static const ResourcePicture pictures[] = {{"SAMPLEGLYPH", 8, 8, glyph},
                                               {"SAMPLEPICTURE", 32, 32, square}};
    RegisterResources(std::span(pictures));
}

void RegisterSampleClasses() {
    // The framework's own classes are registered first, then the sample form on top of them.
    RegisterFrameworkClasses();
    TClassRegistry::Instance().Register(TSampleForm::StaticClass());
}

} // namespace fundara::framework::testing
