// The sample form, read from its stored layout, used as a person uses it: every stored property
// reads back as stored, Tab walks the tab order, typing fills the edits, the buttons click, and an
// error raised by a click is reported while the form stays usable.

#include "FormFixture.h"
#include "framework/classes/TPersistent.h"
#include "framework/controls/TCheckBox.h"
#include "framework/controls/TCustomEdit.h"
#include "framework/layout/LayoutParser.h"
#include "framework/layout/LayoutReader.h"
#include "tests/framework/sample/TSampleForm.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

namespace fundara::framework {
namespace {

using testing::TSampleForm;

// Reads the whole stored layout into one string. FUNDARA_SOURCE_DIR locates the source tree. If
// the file cannot be opened, the stream reads nothing and the result is empty.
std::string sampleLayout() {
    std::ifstream in(std::string(FUNDARA_SOURCE_DIR) + "/tests/framework/sample/Sample.layout");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Returns a pointer to the stored value when it holds a V, or null otherwise, so a caller can test
// the type and read the value in one step.
template <typename V> const V* as(const LayoutValue& value) {
    return std::get_if<V>(&value.value);
}

// Whether a property read back through its getter is the value the layout stored, judged from
// the stored text alone: an identifier names the enumeration value, colour constant or truth value
// the getter must answer.
bool readsAsStored(const TPropertyValue& read, const TPropertyInfo& info, const LayoutValue& stored) {
    // A stored integer matches a getter that answers either a double (stored 2 matches 2.0) or an
    // int64_t with the same value. Any other type read back fails.
    if (const auto* number = as<int64_t>(stored)) {
        if (const auto* real = std::get_if<double>(&read))
            return *real == double(*number);
        return std::get_if<int64_t>(&read) && std::get<int64_t>(read) == *number;
    }
    // Stored text must come back as a string that is exactly equal, case included.
    if (const auto* text = as<std::string>(stored))
        return std::get_if<std::string>(&read) && std::get<std::string>(read) == *text;
    // A stored set becomes a bit mask with one bit per element ordinal. Elements with ordinals 0
    // and 2 give 1 | 4 = 5, and the getter must answer exactly that uint64_t. Every element must
    // name a value of the property's enumeration, because OrdinalOf is dereferenced.
    if (const auto* elements = as<LayoutSet>(stored)) {
        uint64_t mask = 0;
        for (const std::string& element : *elements)
            mask |= uint64_t(1) << *info.enumInfo->OrdinalOf(element);
        return std::get_if<uint64_t>(&read) && std::get<uint64_t>(read) == mask;
    }
    // Anything else must be an identifier, and what it means depends on the property's kind.
    const auto* identifier = as<LayoutIdentifier>(stored);
    if (!identifier)
        return false;
    switch (info.kind) {
    case TTypeKind::Boolean:
        // Only the identifier "True" expects true. Any other identifier expects false.
        return std::get<bool>(read) == (identifier->name == "True");
    case TTypeKind::Enumeration:
        // The ordinal the getter answers indexes the enumeration's names. at() throws if that
        // ordinal is past the list.
        return info.enumInfo->names.at(size_t(std::get<int64_t>(read))) == identifier->name;
    case TTypeKind::Integer:
        // Integer identifiers, such as colour constants, are mapped to numbers through identInfo.
        // An integer property without identInfo never matches an identifier.
        return info.identInfo && info.identInfo->ValueOf(identifier->name) == std::get<int64_t>(read);
    case TTypeKind::Method:
        // Only checks that some handler is attached, not which one.
        return std::get<TMethodValue>(read).handler.has_value();
    case TTypeKind::Component: {
        // The referenced object must be a component whose name is the stored identifier. A null or
        // non-component reference fails.
        const auto* component = dynamic_cast<const TComponent*>(std::get<TPersistent*>(read));
        return component && component->Name() == identifier->name;
    }
    default:
        return false;
    }
}

// Reads "Font.Style" of `object` along its path.
TPropertyValue readPath(TObject& object, std::string_view path, const TPropertyInfo*& info) {
    TObject* target = &object;
    // Takes one dotted segment per pass. For "Font.Style", the first pass reads Font from the
    // object and makes the returned TPersistent* the next target. The second pass reads Style from
    // that target and returns it. On return, info describes the last segment, which the caller
    // needs to interpret the value. Every segment but the last must answer a TPersistent*, or
    // std::get throws.
    for (;;) {
        const size_t dot = path.find('.');
        info = target->ClassType().FindProperty(path.substr(0, dot));
        // The exception names the part of the path still to be walked from this target.
        if (!info)
            throw std::runtime_error(std::string(path) + " is not published");
        TPropertyValue value = info->get(*target);
        if (dot == std::string_view::npos)
            return value;
        target = std::get<TPersistent*>(value);
        path = path.substr(dot + 1);
    }
}

// Before each test, the sample form is read from its stored layout, shown, and its pending
// messages are handled. Every line the form reports is collected in reports.
class SampleFormTest : public testing::FormFixture {
protected:
    void SetUp() override {
        // Both registrations come before the layout is read, so the class and resource names it
        // uses can be resolved.
        testing::RegisterSampleResources();
        testing::RegisterSampleClasses();
        form = std::make_unique<TSampleForm>(nullptr);
        ReadLayout(*form, sampleLayout());
        form->report = [this](const std::string& line) { reports.push_back(line); };
        form->Show();
        // Handling the messages queued by showing the form lets each test start with the focus
        // already settled.
        Pump();
    }
    // The name must exist on the form and name a T, because the cast result is dereferenced
    // unchecked.
    template <typename T = TControl> T& Find(const char* name) {
        return *dynamic_cast<T*>(form->FindComponent(name));
    }
    // Answers the name of the framework control that holds the platform focus, or "-" when none of
    // them does.
    std::string Focused() {
        TWinControl* control = TWinControl::FindControl(platform::GetFocus());
        return control ? control->Name() : "-";
    }
    std::unique_ptr<TSampleForm> form;
    std::vector<std::string> reports;
};

// Checks the object's own stored properties, then its children, recursively. Children are looked
// up by name on the root, whatever their nesting in the layout. Names must therefore be unique on
// the form.
void expectStoredValues(TObject& object, const LayoutObject& stored, TComponent& root) {
    for (const LayoutProperty& property : stored.properties) {
        const TPropertyInfo* info = nullptr;
        if (property.path.ends_with(".Resource"))
            continue; // a picture is read from its resource once; what it keeps is its pixels
        const TPropertyValue read = readPath(object, property.path, info);
        // A failure names the object, the property path and the layout line it came from.
        EXPECT_TRUE(readsAsStored(read, *info, property.value))
            << stored.name << "." << property.path << " (line " << property.line << ")";
    }
    for (const LayoutObject& child : stored.children) {
        TComponent* component = root.FindComponent(child.name);
        // ASSERT_NE returns only from this call, so a missing child skips the remaining children
        // at this level.
        ASSERT_NE(component, nullptr) << child.name;
        EXPECT_EQ(component->ClassName(), child.className);
        expectStoredValues(*component, child, root);
    }
}

TEST_F(SampleFormTest, EveryStoredPropertyOfEveryControlReadsBackAsStored) {
    expectStoredValues(*form, ParseLayout(sampleLayout()), *form);
}

TEST_F(SampleFormTest, WindowedControlsStandAtTheirBoundsWithTheirTexts) {
    struct Row {
        const char* name;
        platform::RECT inParent;
        const char* text;
    };
    // Each window rectangle is converted from screen coordinates into its parent's client
    // coordinates. For example, "first" stands at 80,24 inside the group box and is 100 by 21
    // pixels.
    for (const Row& row :
         {Row{"input", {8, 8, 208, 128}, " Input "}, Row{"first", {80, 24, 180, 45}, "2.00"},
          Row{"second", {80, 54, 180, 75}, ""}, Row{"remember", {12, 88, 132, 105}, "&Remember"},
          Row{"go", {216, 150, 352, 176}, "&Calculate"}}) {
        auto& control = Find<TWinControl>(row.name);
        platform::RECT box;
        platform::GetWindowRect(control.Handle(), &box);
        platform::MapWindowPoints(nullptr, platform::GetParent(control.Handle()),
                                  reinterpret_cast<platform::POINT*>(&box), 2);
        EXPECT_EQ(box, row.inParent) << row.name;
        char text[64];
        platform::GetWindowText(control.Handle(), text, sizeof text);
        EXPECT_STREQ(text, row.text) << row.name;
    }
    platform::RECT client;
    platform::GetClientRect(form->Handle(), &client);
    // The form's client area must match the stored client size of 360 by 220.
    EXPECT_EQ(client, (platform::RECT{0, 0, 360, 220}));
}

TEST_F(SampleFormTest, TabWalksTheTabOrderAcrossGroupsAndWraps) {
    // The focus starts on "first". Five Tabs visit the other four tab stops and wrap back, giving
    // six names.
    std::vector<std::string> visited{Focused()};
    for (int i = 0; i < 5; ++i) {
        Type(platform::VK_TAB);
        visited.push_back(Focused());
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"first", "second", "remember", "fail", "go", "first"}));
}

TEST_F(SampleFormTest, TypedTextReachesTheEditsAndTheDefaultButtonReportsIt) {
    host.TypeText("3.5"); // the first edit has the focus with its text selected
    Type(platform::VK_TAB);
    host.TypeText("abcdefgh"); // six characters at most
    Pump();
    // Return presses the default button and the click presses it again. The result is two
    // identical reports and two clicks. The second edit kept only "abcdef" of what was typed.
    Type(platform::VK_RETURN);
    ClickAt(Find("go"), 10, 10);
    EXPECT_EQ(reports, (std::vector<std::string>(2, "go first=3.5 second=abcdef")));
    EXPECT_EQ(form->clicks, 2);
}

TEST_F(SampleFormTest, UnderlinedLettersFocusClickAndToggle) {
    struct Row {
        const char* name;
        const char* focusFirst; // the control that has the focus before the keys
        bool alt;
        char key;
        const char* focused;
        bool remember;
        size_t reports;
    };
    // Rows, in order: Alt+W focuses the control of the label that underlines W. Alt+R focuses and
    // toggles the check box. Alt+C clicks "go". A plain C still clicks "go" when a button has the
    // focus. Alt+Q matches no caption. A plain W typed into an edit is text.
    const Row rows[] = {
        {"AltWFocusesTheLabelsControl", "second", true, 'W', "first", true, 0},
        {"AltRFocusesAndTogglesTheCheckBox", "first", true, 'R', "remember", false, 0},
        {"AltCClicksTheButton", "first", true, 'C', "first", true, 1},
        {"AnUnderlinedLetterWithoutAltOnAButton", "fail", false, 'C', "fail", true, 1},
        {"ALetterNoCaptionUnderlines", "first", true, 'Q', "first", true, 0},
        {"ALetterTypedIntoAnEditStaysThere", "second", false, 'W', "second", true, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row resets the focus, checks the box and empties the second edit, so no row depends
        // on the one before it.
        Find<TWinControl>(row.focusFirst).SetFocus();
        Find<TCheckBox>("remember").SetChecked(true);
        Find<TCustomEdit>("second").SetText("");
        reports.clear();
        if (row.alt)
            host.PressKey(platform::VK_MENU);
        host.TypeKey(platform::UINT(row.key));
        if (row.alt)
            host.ReleaseKey(platform::VK_MENU);
        Pump();
        EXPECT_EQ(Focused(), row.focused);
        EXPECT_EQ(Find<TCheckBox>("remember").Checked(), row.remember);
        EXPECT_EQ(reports.size(), row.reports);
    }
    // The second edit is emptied at the start of every row, so only the last row's letter is left.
    // It is lower case because it was typed without Shift.
    EXPECT_EQ(Find<TCustomEdit>("second").Text(), "w") << "the last row's letter was typed";
}

TEST_F(SampleFormTest, ClickingTheCheckBoxTogglesIt) {
    auto& remember = Find<TCheckBox>("remember");
    ASSERT_TRUE(remember.Checked());
    // x = 5 hits the box itself. x = 40 hits the caption.
    ClickAt(remember, 5, 8);
    EXPECT_FALSE(remember.Checked());
    ClickAt(remember, 40, 8);
    EXPECT_TRUE(remember.Checked()) << "the caption clicks too";
}

TEST_F(SampleFormTest, AnErrorFromAClickIsReportedAndTheFormStaysUsable) {
    ShownBox shown;
    // Captures the message box that the failing click shows, instead of waiting for an answer.
    AnswerNextMessageBox(shown);
    ClickAt(Find("fail"), 10, 10);
    EXPECT_EQ(shown.caption, Application()->Title());
    EXPECT_EQ(shown.text, "The sample failed.");
    EXPECT_TRUE(shown.icon);
    ClickAt(Find("go"), 10, 10);
    // The failing click added no report line, and "go" still reports the edits' initial texts.
    EXPECT_EQ(reports, std::vector<std::string>{"go first=2.00 second="});
}

} // namespace
} // namespace fundara::framework
