/*
 * Defines small registered classes whose properties cover each kind TClassBuilder offers, then
 * reads layouts into them with ReadLayout and CreateFromLayout and checks the results. Each
 * logging setter appends to journal and notes whether csLoading was set, so tests see the order of
 * writes and when Loaded runs. TTestForm adds handler methods and a field that the reader binds by
 * name. A table of misfitting properties checks that each bad layout raises a LayoutError naming
 * its line and the cause.
 */
#include "framework/layout/LayoutReader.h"

#include "framework/classes/TClassBuilder.h"
#include "framework/classes/TCollection.h"
#include "framework/classes/TComponent.h"
#include "framework/layout/LayoutError.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace fundara::framework {
namespace {

// Every setter writes a line here, so a test sees the order and the loading state of each write.
std::vector<std::string> journal;

// Enumeration names are taken by position, so alBottom reads as 2.
const TEnumInfo alignInfo{"TAlign", {"alNone", "alTop", "alBottom"}};
// Set elements become bits by position: fsBold is bit 0 and fsUnderline is bit 2, so [fsBold,
// fsUnderline] gives 0b101.
const TEnumInfo styleInfo{"TFontStyle", {"fsBold", "fsItalic", "fsUnderline"}};
// Identifiers that a Color property may take in place of a number, each with the integer stored
// for it.
const TIdentInfo colorIdents{{{"clBtnFace", 0x8000000F}, {"clRed", 0xFF}}};

// TTestFont's setters do not log, so writes to Font.Name and Font.Style never appear in the
// journal.
class TTestFont : public TPersistent {
    FUNDARA_CLASS()
public:
    std::string Name() const { return name_; }
    void SetName(const std::string& value) { name_ = value; }
    uint64_t Style() const { return style_; }
    void SetStyle(uint64_t value) { style_ = value; }

private:
    std::string name_ = "default";
    uint64_t style_ = 0;
};

FUNDARA_DEFINE_CLASS(TTestFont, [] {
    return TClassBuilder<TTestFont>("TTestFont", &TPersistent::StaticClass())
        .String("Name", &TTestFont::Name, &TTestFont::SetName)
        .Set("Style", styleInfo, "TFontStyles", &TTestFont::Style, &TTestFont::SetStyle)
        .Build();
})

class TTestItem : public TCollectionItem {
    FUNDARA_CLASS()
public:
    using TCollectionItem::TCollectionItem;
    std::string File() const { return file_; }
    void SetFile(const std::string& value) { file_ = value; }
    std::vector<uint8_t> Data() const { return data_; }
    void SetData(const std::vector<uint8_t>& value) { data_ = value; }

private:
    std::string file_;
    std::vector<uint8_t> data_;
};

// Registered as a collection item class, so an item block can set File from a string and Data from
// a byte value.
FUNDARA_DEFINE_CLASS(TTestItem, [] {
    return TClassBuilder<TTestItem>("TTestItem", &TCollectionItem::StaticClass())
        .String("File", &TTestItem::File, &TTestItem::SetFile)
        .Bytes("Data", &TTestItem::Data, &TTestItem::SetData)
        .Build();
})

class TTestWidget : public TComponent {
    FUNDARA_CLASS()
public:
    // The collection gets a factory, so each item the reader adds to Items is a TTestItem.
    explicit TTestWidget(TComponent* owner)
        : TComponent(owner), items_([](TCollection* c) { return std::make_unique<TTestItem>(c); }) {}

    int64_t Color() const { return color_; }
    void SetColor(int64_t value) {
        Log("Color");
        color_ = value;
    }
    bool Visible() const { return visible_; }
    void SetVisible(bool value) {
        Log("Visible");
        visible_ = value;
    }
    double Ratio() const { return ratio_; }
    void SetRatio(double value) {
        Log("Ratio");
        ratio_ = value;
    }
    int Align() const { return align_; }
    void SetAlign(int value) {
        Log("Align");
        align_ = value;
    }
    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& value) {
        Log("Caption");
        caption_ = value;
    }
    std::vector<std::string> Lines() const { return lines_; }
    void SetLines(const std::vector<std::string>& value) {
        Log("Lines");
        lines_ = value;
    }
    TTestFont* Font() { return &font_; }
    TCollection* Items() { return &items_; }
    // Logs before calling the base, so the journal shows each component's Loaded in the order the
    // reader calls them.
    void Loaded() override {
        journal.push_back(Name() + ".Loaded");
        TComponent::Loaded();
    }
    // The reader passes the enclosing component of each nested object here. Only the pointer is
    // kept, so tests can check the nesting separately from ownership.
    void SetParentComponent(TComponent* Value) override { parent = Value; }

    TTestWidget* Buddy() const { return buddy_; }
    void SetBuddy(TTestWidget* value) { buddy_ = value; }

    TNotifyEvent OnClick;
    std::function<void(TObject* Sender, char32_t& Key)> OnKey;
    TComponent* parent = nullptr;

private:
    // The " loading" suffix appears only while csLoading is set, which separates writes made
    // during reading from any made later.
    void Log(const char* what) {
        journal.push_back(Name() + "." + what + (HasState(csLoading) ? " loading" : ""));
    }

    int64_t color_ = 0;
    bool visible_ = true;
    double ratio_ = 0;
    int align_ = 0;
    std::string caption_;
    std::vector<std::string> lines_;
    TTestFont font_;
    TCollection items_;
    TTestWidget* buddy_ = nullptr;
};

// Creatable lets the reader build an instance from the class name written in a layout. Color also
// accepts the identifiers of colorIdents. Type names given here, such as TColor and
// TKeyPressEvent, are the ones error messages quote.
FUNDARA_DEFINE_CLASS(TTestWidget, [] {
    return TClassBuilder<TTestWidget>("TTestWidget", &TComponent::StaticClass())
        .Creatable()
        .Integer("Color", "TColor", &TTestWidget::Color, &TTestWidget::SetColor, &colorIdents)
        .Boolean("Visible", &TTestWidget::Visible, &TTestWidget::SetVisible)
        .Float("Ratio", &TTestWidget::Ratio, &TTestWidget::SetRatio)
        .Enumeration("Align", alignInfo, &TTestWidget::Align, &TTestWidget::SetAlign)
        .String("Caption", &TTestWidget::Caption, &TTestWidget::SetCaption, "TCaption")
        .Strings("Lines", &TTestWidget::Lines, &TTestWidget::SetLines)
        .Object("Font", "TTestFont", &TTestWidget::Font)
        .Object("Items", "TCollection", &TTestWidget::Items)
        .Component<TTestWidget>("Buddy", &TTestWidget::Buddy, &TTestWidget::SetBuddy)
        .Event("OnClick", &TTestWidget::OnClick)
        .Event("OnKey", &TTestWidget::OnKey, "TKeyPressEvent")
        .Build();
})

class TTestForm : public TTestWidget {
    FUNDARA_CLASS()
public:
    using TTestWidget::TTestWidget;
    // Sender is the component whose event fired, which is the button in these tests.
    void ButtonClick(TObject* Sender) { clicks.push_back(static_cast<TComponent*>(Sender)->Name()); }
    // Reads and replaces the key, as a key-press handler does.
    void ButtonKey(TObject* Sender, char32_t& Key) {
        // char(Key) keeps only the low byte, which is enough for the plain letters used here.
        clicks.push_back(static_cast<TComponent*>(Sender)->Name() + " " + char(Key));
        Key = U'x';
    }

    TTestWidget* Button = nullptr;
    std::vector<std::string> clicks;
};

// Method entries let an event property in a layout name a handler of the root form. The Field
// entry makes the reader store the component called Button in the Button member.
FUNDARA_DEFINE_CLASS(TTestForm, [] {
    return TClassBuilder<TTestForm>("TTestForm", &TTestWidget::StaticClass())
        .Creatable()
        .Method("ButtonClick", &TTestForm::ButtonClick)
        .Method("ButtonKey", &TTestForm::ButtonKey)
        .Field("Button", &TTestForm::Button)
        .Build();
})

class TTestOther : public TComponent {
    FUNDARA_CLASS()
public:
    using TComponent::TComponent;
};

FUNDARA_DEFINE_CLASS(TTestOther, [] {
    return TClassBuilder<TTestOther>("TTestOther", &TComponent::StaticClass()).Creatable().Build();
})

class LayoutReaderTest : public ::testing::Test {
protected:
    // Registers the classes so the reader can find them by the names in a layout. The journal is
    // emptied so each test sees only its own writes.
    void SetUp() override {
        TClassRegistry::Instance().Register(TTestWidget::StaticClass());
        TClassRegistry::Instance().Register(TTestForm::StaticClass());
        TClassRegistry::Instance().Register(TTestOther::StaticClass());
        journal.clear();
    }
};

// Buddy = Other names a component declared further down, and Buddy = main names the root in
// different letter case. Lines.Strings fills the Lines list, and Items holds one collection item.
const char* formLayout = "object Main: TTestForm\n"
                         "  Caption = 'Main window'\n"
                         "  Buddy = Other\n"
                         "  Color = clBtnFace\n"
                         "  Font.Name = 'Tahoma'\n"
                         "  Font.Style = [fsBold, fsUnderline]\n"
                         "  object Panel: TTestWidget\n"
                         "    Visible = False\n"
                         "    Ratio = 1.5\n"
                         "    object Button: TTestWidget\n"
                         "      Align = alBottom\n"
                         "      Color = 255\n"
                         "      OnClick = ButtonClick\n"
                         "      OnKey = ButtonKey\n"
                         "      Buddy = main\n"
                         "      Lines.Strings = ('one' 'two')\n"
                         "    end\n"
                         "  end\n"
                         "  object Other: TTestWidget\n"
                         "    Ratio = 2\n"
                         "    Buddy = nil\n"
                         "    Items = <\n"
                         "      item\n"
                         "        File = 'a.ssk'\n"
                         "        Data = {0102}\n"
                         "      end>\n"
                         "  end\n"
                         "end\n";

TEST_F(LayoutReaderTest, SetsPropertiesInStoredOrderWhileLoadingThenCallsLoaded) {
    TTestForm form(nullptr);
    ReadLayout(form, formLayout);
    // Writes follow the layout depth first, but only logging setters appear; Buddy, Font and event
    // writes leave no line. Every write happens with csLoading set. After that, Loaded runs for
    // the root and then for each created component in layout order.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Main.Caption loading", "Main.Color loading", "Panel.Visible loading",
                                        "Panel.Ratio loading", "Button.Align loading", "Button.Color loading",
                                        "Button.Lines loading", "Other.Ratio loading", "Main.Loaded",
                                        "Panel.Loaded", "Button.Loaded", "Other.Loaded"}));
    EXPECT_FALSE(form.HasState(csLoading));
}

TEST_F(LayoutReaderTest, BuildsOwnedNamedPlacedAndBoundComponents) {
    TTestForm form(nullptr);
    ReadLayout(form, formLayout);
    EXPECT_EQ(form.Name(), "Main");
    // The root owns all three created components, including Button, which is nested in Panel.
    // FindComponent matches "panel" regardless of case.
    EXPECT_EQ(form.ComponentCount(), 3);
    auto* panel = dynamic_cast<TTestWidget*>(form.FindComponent("panel"));
    auto* other = dynamic_cast<TTestWidget*>(form.FindComponent("Other"));
    ASSERT_TRUE(panel && other && form.Button);
    EXPECT_EQ(form.Button, form.FindComponent("Button"));
    // Nesting is seen through SetParentComponent, while ownership stays with the form.
    EXPECT_EQ(form.Button->parent, panel);
    EXPECT_EQ(panel->parent, &form);
    EXPECT_EQ(form.Button->Owner(), &form);

    EXPECT_EQ(form.Color(), 0x8000000F);
    EXPECT_EQ(form.Font()->Name(), "Tahoma");
    EXPECT_EQ(form.Font()->Style(), 0b101u);
    EXPECT_FALSE(panel->Visible());
    EXPECT_EQ(panel->Ratio(), 1.5);
    EXPECT_EQ(other->Ratio(), 2.0);
    EXPECT_EQ(form.Button->Align(), 2);
    EXPECT_EQ(form.Button->Lines(), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(form.Buddy(), other) << "a component stored further down";
    EXPECT_EQ(form.Button->Buddy(), &form) << "the root, by its name in any case";
    EXPECT_EQ(other->Buddy(), nullptr);
    ASSERT_EQ(other->Items()->Count(), 1);
    auto* item = static_cast<TTestItem*>(other->Items()->Items(0));
    EXPECT_EQ(item->File(), "a.ssk");
    EXPECT_EQ(item->Data(), (std::vector<uint8_t>{1, 2}));

    // The bound events call the form's handlers with the button as Sender, so each call appends
    // the button's name to clicks.
    ASSERT_TRUE(form.Button->OnClick && form.Button->OnKey);
    form.Button->OnClick(form.Button);
    char32_t key = U'a';
    form.Button->OnKey(form.Button, key);
    EXPECT_EQ(form.clicks, (std::vector<std::string>{"Button", "Button a"}));
    EXPECT_EQ(key, U'x'); // the handler's change reaches the caller through the reference
}

TEST_F(LayoutReaderTest, CreatesTheRootFromTheRegistry) {
    // CreateFromLayout looks up TTestWidget in the registry from the class named in the text and
    // returns the new root, here with no owner.
    std::unique_ptr<TComponent> root(
        CreateFromLayout("object W: TTestWidget\n  Caption = 'x'\nend\n", nullptr));
    ASSERT_TRUE(root);
    EXPECT_EQ(root->ClassName(), "TTestWidget");
    EXPECT_EQ(static_cast<TTestWidget*>(root.get())->Caption(), "x");
    TTestWidget owner(nullptr);
    // The unknown property Nope makes the read fail after the root has already been created under
    // owner.
    EXPECT_THROW(CreateFromLayout("object W: TTestWidget\n  Nope = 1\nend\n", &owner), LayoutError);
    EXPECT_EQ(owner.ComponentCount(), 0); // the half-read root went away
}

struct MisfitRow {
    const char* name;
    const char* properties;
    int line;
    const char* problem;
};

class LayoutMisfit : public LayoutReaderTest, public ::testing::WithParamInterface<MisfitRow> {};

TEST_P(LayoutMisfit, IsRefusedWithItsLine) {
    const MisfitRow& row = GetParam();
    TTestForm form(nullptr);
    try {
        ReadLayout(form, std::string("object Main: TTestForm\n") + row.properties + "end\n");
        FAIL() << "accepted";
    } catch (const LayoutError& error) {
        EXPECT_EQ(error.line(), row.line) << error.what();
        EXPECT_NE(std::string(error.what()).find(row.problem), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutMisfit,
    ::testing::Values(
        MisfitRow{"UnknownProperty", "  Colour = 1\n", 2, "TTestForm has no property 'Colour'"},
        MisfitRow{"UnknownSubProperty", "  Font.Size = 8\n", 2, "TTestFont has no property 'Size'"},
        MisfitRow{"PathThroughAPlainValue", "  Caption.Text = 'x'\n", 2, "has no properties of its own"},
        MisfitRow{"UnknownClass", "  object X: TNoSuchThing\n  end\n", 2, "unknown class 'TNoSuchThing'"},
        MisfitRow{"StringForAnInteger", "  Color = 'red'\n", 2, "TTestForm.Color (TColor)"},
        MisfitRow{"UnknownColourName", "  Color = clPlaid\n", 2, "not a valid value"},
        MisfitRow{"NumberForABoolean", "  Visible = 1\n", 2, "Visible (Boolean)"},
        MisfitRow{"UnknownEnumerationValue", "  Align = alLeft\n", 2, "'alLeft' is not a value of"},
        MisfitRow{"UnknownSetElement", "  Font.Style = [fsBold, fsWavy]\n", 2, "'fsWavy'"},
        MisfitRow{"UnknownHandler", "  OnClick = NoSuchClick\n", 2, "TTestForm has no method 'NoSuchClick'"},
        MisfitRow{"KeyHandlerForAClick", "  OnClick = ButtonKey\n", 2,
                  "the arguments of TTestForm.ButtonKey do not fit TTestForm.OnClick (TNotifyEvent)"},
        MisfitRow{"ClickHandlerForAKey", "  OnKey = ButtonClick\n", 2,
                  "do not fit TTestForm.OnKey (TKeyPressEvent)"},
        MisfitRow{"TextForAHandler", "  OnClick = 'ButtonClick'\n", 2, "OnClick (TNotifyEvent)"},
        MisfitRow{"UnknownComponent", "  Buddy = Nobody\n", 2,
                  "there is no component 'Nobody' for TTestForm.Buddy"},
        MisfitRow{"ComponentOfAnotherClass", "  Buddy = Stranger\n  object Stranger: TTestOther\n  end\n", 2,
                  "TTestOther is not a TTestWidget"},
        MisfitRow{"TextForAComponent", "  Buddy = 'Panel'\n", 2, "Buddy (TTestWidget)"},
        MisfitRow{"DuplicateName", "  object A: TTestWidget\n  end\n  object a: TTestWidget\n  end\n", 4,
                  "already exists"},
        MisfitRow{"BadName",
                  "  object A: TTestWidget\n  end\n  object B: TTestWidget\n    Name = '9x'\n  end\n", 5,
                  "not a valid component name"},
        MisfitRow{"FieldOfAnotherClass", "  object Button: TTestOther\n  end\n", 2, "is no TTestOther field"},
        MisfitRow{"AssigningToAnObject", "  Font = 'Tahoma'\n", 2, "Font (TTestFont)"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(LayoutReaderTest, RefusesALayoutForAnotherClass) {
    TTestWidget widget(nullptr);
    // The layout's root class, TTestForm, does not match the TTestWidget passed in, so reading is
    // refused.
    EXPECT_THROW(ReadLayout(widget, "object W: TTestForm\nend\n"), LayoutError);
}

} // namespace
} // namespace fundara::framework
