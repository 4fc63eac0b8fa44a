/*
 * Checks TAdvEdit with ShowURL: the underlined URL colour while the text is an address, the hand
 * cursor, opening an address by clicking a focused field, the OnURLClick flag that stops it
 * opening, and the selection made on entry. SetUp replaces the shell opener with a recorder before
 * the form opens, so every open request lands in opened. TearDown closes the form first and only
 * then clears the opener.
 */
#include "AdvEditFormFixture.h"
#include "platform/system/Shell.h"

#include <vector>

namespace fundara::controls::testing {
namespace {

using namespace platform;
using namespace framework;

const char* layout = R"(object Links: TForm
  Left = 100
  Top = 100
  BorderStyle = bsSingle
  ClientWidth = 300
  ClientHeight = 100
  object start: TAdvEdit
    Left = 8
    Top = 8
    Width = 160
    Height = 21
    TabOrder = 0
  end
  object site: TAdvEdit
    Left = 8
    Top = 40
    Width = 160
    Height = 21
    ShowURL = True
    URLColor = clPurple
    Text = 'www.example.org'
    TabOrder = 1
  end
end
)";

// What the desktop would have been asked to open.
class UrlLook : public AdvEditForm, public ::testing::WithParamInterface<RegionalSettings> {
protected:
    void SetUp() override {
        // The opener records each target and returns a fixed result instead of launching anything.
        SetShellOpener([this](const std::string& target) {
            opened.push_back(target);
            return 42;
        });
        Open(layout, GetParam());
        site = Field("site");
    }
    // The base TearDown runs first, so the recorder stays installed until the form is gone.
    void TearDown() override {
        AdvEditForm::TearDown();
        SetShellOpener({});
    }
    // Clicks far enough apart not to make a double click.
    void ClickOnSite() {
        host.AdvanceClock(1000);
        ClickAt(*site, 20, 8);
    }
    bool Underlined() const { return site->Font()->Style().Contains(fsUnderline); }

    std::vector<std::string> opened;
    TAdvEdit* site = nullptr;
};

TEST_P(UrlLook, AnAddressShowsUnderlinedInTheUrlColour) {
    EXPECT_TRUE(Underlined());
    EXPECT_EQ(site->Font()->Color(), clPurple);
    site->SetText("12.5");
    EXPECT_FALSE(Underlined());
    EXPECT_EQ(site->Font()->Color(), clWindowText);
    site->SetText("info@fundara.org");
    EXPECT_TRUE(Underlined()) << "a mail address";
    // Tab moves from start into site; the address is selected on entry, so typing x replaces it
    // and the underline goes.
    Type(VK_TAB);
    EXPECT_EQ(site->Font()->Color(), clPurple) << "entering keeps the address's colour";
    host.TypeText("x");
    Pump();
    EXPECT_FALSE(Underlined()) << "typing over the selected address";
    Type(VK_TAB);
    EXPECT_EQ(site->Font()->Color(), clWindowText);
}

TEST_P(UrlLook, TheHandShowsOverAnAddressOnly) {
    host.MoveMouse(OnScreen(*site, 20, 8));
    Pump();
    // The hand shows over site only while its text is an address; over start, or over a number, it
    // does not.
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_HAND));
    host.MoveMouse(OnScreen(*Field("start"), 20, 8));
    Pump();
    EXPECT_NE(GetCursor(), LoadCursor(nullptr, IDC_HAND));
    site->SetText("12.5");
    host.MoveMouse(OnScreen(*site, 20, 8));
    Pump();
    EXPECT_NE(GetCursor(), LoadCursor(nullptr, IDC_HAND));
}

TEST_P(UrlLook, AClickInTheFocusedFieldOpensTheAddress) {
    std::vector<std::string> clicked;
    site->OnURLClick = [&](TObject* sender, const std::string& url, bool&) {
        EXPECT_EQ(sender, site);
        clicked.push_back(url);
    };
    // The first click only gives site the focus. The second calls OnURLClick with the text, and
    // the same text reaches the opener.
    ClickOnSite();
    EXPECT_EQ(GetFocus(), site->Handle());
    EXPECT_TRUE(clicked.empty()) << "the first click only enters the field";
    ClickOnSite();
    EXPECT_EQ(clicked, std::vector<std::string>{"www.example.org"});
    EXPECT_EQ(opened, std::vector<std::string>{"www.example.org"});
}

TEST_P(UrlLook, TheHandlerMayKeepTheAddressFromOpening) {
    int clicks = 0;
    // Setting show to false stops the opener; once the text is a number, a click does not call the
    // handler at all.
    site->OnURLClick = [&](TObject*, const std::string&, bool& show) {
        ++clicks;
        show = false;
    };
    ClickOnSite();
    ClickOnSite();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(opened.empty());
    site->SetText("12.5");
    ClickOnSite();
    EXPECT_EQ(clicks, 1) << "no address, nothing to open";
}

// One entry case: the text, and where the selection should start once the field gains focus.
struct EntryRow {
    const char* name;
    const char* text;
    int selStart;
};

TEST_P(UrlLook, EnteringSelectsTheAddressBehindItsScheme) {
    for (const EntryRow& row : std::vector<EntryRow>{{"Scheme", "https://fundara.org/a", 8},
                                                     {"Mail", "mailto:info@fundara.org", 7},
                                                     {"Plain", "www.fundara.org", 0}}) {
        site->SetText(row.text);
        site->SetFocus();
        Pump();
        EXPECT_EQ(site->SelStart(), row.selStart) << row.name;
        EXPECT_EQ(site->SelStart() + site->SelLength(), int(std::string(row.text).size())) << row.name;
        Field("start")->SetFocus();
        Pump();
    }
}

// Every test runs once per separator pair.
INSTANTIATE_TEST_SUITE_P(Separators, UrlLook, BothRegionalSeparators(), SeparatorPairName);

} // namespace
} // namespace fundara::controls::testing
