/*
 * Drives TAdvEdit fields through real clipboard shortcuts and checks what a paste, copy or cut
 * leaves in the field and on the clipboard. Each test opens the layout below under one regional
 * separator setting, enters a field so its whole value is selected, loads the clipboard, then
 * sends a key chord and pumps messages. Every paste row is paired with each setting from
 * BothRegionalSeparators, so the row's clipboard text and expected result go through Local before
 * use. The hook tests assign OnClipboardPaste, OnClipboardCopy or OnClipboardCut handlers that
 * record the text they are offered and set allow to refuse or accept the operation.
 */
#include "AdvEditFormFixture.h"
#include "controls/ClipboardText.h"
#include "platform/clipboard/ClipboardApi.h"

#include <cstring>
#include <vector>

namespace fundara::controls::testing {
namespace {

using namespace platform;

// One field for each edit type the paste table covers, each with a starting value that the refusal
// rows expect to find unchanged.
const char* layout = R"(object Clip: TForm
  Left = 100
  Top = 100
  BorderStyle = bsSingle
  ClientWidth = 300
  ClientHeight = 120
  object float2: TAdvEdit
    Left = 8
    Top = 8
    Width = 120
    Height = 21
    EditType = etFloat
    Precision = 2
    Text = '2.00'
    TabOrder = 0
  end
  object numeric: TAdvEdit
    Left = 8
    Top = 40
    Width = 120
    Height = 21
    EditType = etNumeric
    Text = '270'
    TabOrder = 1
  end
  object hex: TAdvEdit
    Left = 8
    Top = 72
    Width = 120
    Height = 21
    EditType = etHex
    Text = 'FF'
    TabOrder = 2
  end
end
)";

// The block holds the text and its terminating null, so "1.5" takes 4 bytes. A failed ASSERT here
// returns only from this helper, not from the calling test.
void PutOnClipboard(const std::string& text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    const HGLOBAL memory = GlobalAlloc(GHND, text.size() + 1);
    std::memcpy(GlobalLock(memory), text.c_str(), text.size() + 1);
    GlobalUnlock(memory);
    ASSERT_EQ(SetClipboardData(CF_TEXT, memory), memory);
    CloseClipboard();
}

// Which shortcut performs the paste; rows that leave it out use Ctrl+V.
enum class How { CtrlV, ShiftInsert };

// One paste case: the test name, the layout name of the field, the clipboard text, the expected
// text and the expected IsModified.
struct PasteRow {
    const char* name;
    const char* field;
    const char* clipboard; // written for the "." / "," locale
    const char* after;
    bool modified;
    How how = How::CtrlV;
};

// Fixture helpers shared by the paste table and the hook tests.
class TAdvEditClipboard : public AdvEditForm {
protected:
    // The field entered with its whole value selected.
    TAdvEdit& Enter(const char* name) {
        TAdvEdit& field = *Field(name);
        field.SetFocus();
        // Pumping lets the focus messages be handled, so the field is entered and its value
        // selected before the test goes on.
        Pump();
        return field;
    }
    // The modifier is held down around the key and released before pumping, so the field sees a
    // complete chord before the caller reads its text.
    void Chord(UINT modifier, UINT key) {
        host.PressKey(modifier);
        host.TypeKey(key);
        host.ReleaseKey(modifier);
        Pump();
    }
};

class PasteThroughTheField : public TAdvEditClipboard,
                             public ::testing::WithParamInterface<std::tuple<PasteRow, RegionalSettings>> {};

TEST_P(PasteThroughTheField, PastesWhatTheTypeHolds) {
    const PasteRow& row = std::get<0>(GetParam());
    Open(layout, std::get<1>(GetParam()));
    TAdvEdit& field = Enter(row.field);
    PutOnClipboard(Local(row.clipboard));
    if (row.how == How::CtrlV)
        Chord(VK_CONTROL, 'V');
    else
        Chord(VK_SHIFT, VK_INSERT);
    // A refused paste leaves the text of entry and IsModified false. An accepted one is formatted
    // by type: "1,234.5" on float2 drops the grouping and is padded to Precision 2, giving
    // "1234.50".
    EXPECT_EQ(field.Text(), Local(row.after));
    EXPECT_EQ(field.IsModified(), row.modified);
}

// Each of the nine rows runs once for every setting BothRegionalSeparators yields.
INSTANTIATE_TEST_SUITE_P(
    Pastes, PasteThroughTheField,
    ::testing::Combine(::testing::ValuesIn(std::vector<PasteRow>{
                           {"FloatOverWholeTextFormatted", "float2", "1.5", "1.50", true},
                           {"FloatByShiftInsert", "float2", "1.5", "1.50", true, How::ShiftInsert},
                           {"FloatGroupedNumber", "float2", "1,234.5", "1234.50", true},
                           {"FloatLettersRefused", "float2", "abc", "2.00", false},
                           {"FloatMinusRefusedUnsigned", "float2", "-1", "2.00", false},
                           {"NumericDigits", "numeric", "12", "12", true},
                           {"NumericLettersRefused", "numeric", "12a", "270", false},
                           {"NumericDecimalRefused", "numeric", "1.5", "270", false},
                           {"HexNeverPasted", "hex", "AB", "FF", false},
                       }),
                       BothRegionalSeparators()),
    [](const auto& info) {
        // The test name joins the row name and the settings name, so each row and setting pair is
        // reported on its own.
        return std::string(std::get<0>(info.param).name) + "_" + SeparatorsName(std::get<1>(info.param));
    });

// Here the parameter is only the settings, so the form can be opened in SetUp.
class ClipboardHooks : public TAdvEditClipboard, public ::testing::WithParamInterface<RegionalSettings> {
protected:
    void SetUp() override { Open(layout, GetParam()); }
};

TEST_P(ClipboardHooks, PasteHookSeesTheNewValueAndMayRefuse) {
    TAdvEdit& field = Enter("numeric");
    // End collapses the selection and puts the caret after "270", so the pasted "5" is appended,
    // not substituted.
    host.TypeKey(VK_END);
    Pump();
    std::string seen;
    field.OnClipboardPaste = [&](framework::TObject* sender, const std::string& text, bool& allow) {
        EXPECT_EQ(sender, &field);
        seen = text;
        allow = false;
    };
    PutOnClipboard("5");
    Chord(VK_CONTROL, 'V');
    // The hook receives the value the field would hold, "2705", rather than the clipboard text.
    // Its refusal leaves "270" and no modified flag.
    EXPECT_EQ(seen, "2705");
    EXPECT_EQ(field.Text(), "270");
    EXPECT_FALSE(field.IsModified());
}

TEST_P(ClipboardHooks, CopyHookSeesTheSelectedValueAndMayRefuse) {
    TAdvEdit& field = Enter("float2");
    // "old" tells the test whether the copy wrote to the clipboard.
    PutOnClipboard("old");
    std::string seen;
    field.OnClipboardCopy = [&](framework::TObject*, const std::string& text, bool& allow) {
        seen = text;
        allow = false;
    };
    Chord(VK_CONTROL, 'C');
    EXPECT_EQ(seen, Local("2.00"));
    EXPECT_EQ(ClipboardText(nullptr), "old");
    // With the hook removed, the copy goes through, and the Ctrl+Insert shortcut is covered as
    // well.
    field.OnClipboardCopy = nullptr;
    Chord(VK_CONTROL, VK_INSERT);
    EXPECT_EQ(ClipboardText(nullptr), Local("2.00"));
}

TEST_P(ClipboardHooks, CutHookMayRefuseAndThenTheTextStays) {
    TAdvEdit& field = Enter("numeric");
    PutOnClipboard("old");
    std::string seen;
    // Captured by reference, so the same handler first refuses and then accepts.
    bool allowed = false;
    field.OnClipboardCut = [&](framework::TObject*, const std::string& text, bool& allow) {
        seen = text;
        allow = allowed;
    };
    Chord(VK_CONTROL, 'X');
    EXPECT_EQ(seen, "270");
    EXPECT_EQ(field.Text(), "270");
    EXPECT_EQ(ClipboardText(nullptr), "old");
    // Shift+Delete is the second cut shortcut; once it is allowed, the clipboard holds the cut
    // value.
    allowed = true;
    Chord(VK_SHIFT, VK_DELETE);
    EXPECT_EQ(ClipboardText(nullptr), "270");
}

INSTANTIATE_TEST_SUITE_P(Separators, ClipboardHooks, BothRegionalSeparators(), SeparatorPairName);

} // namespace
} // namespace fundara::controls::testing
