#include "platform/clipboard/ClipboardApi.h"
#include "platform/host/headless/HeadlessHost.h"

#include <cstring>
#include <gtest/gtest.h>

namespace fundara::platform {
namespace {

class Clipboard : public ::testing::Test {
protected:
    Clipboard() { InstallHost(&host); }
    ~Clipboard() override {
        CloseClipboard();
        InstallHost(nullptr);
    }

    // Allocates a movable block, then locks it, copies the bytes in and unlocks it.
    static HGLOBAL blockOf(const void* data, size_t bytes) {
        const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
        std::memcpy(GlobalLock(memory), data, bytes);
        GlobalUnlock(memory);
        return memory;
    }
    // The sizes include the terminating character: one byte for narrow text, one char16_t for wide
    // text.
    static HGLOBAL textBlock(const std::string& text) { return blockOf(text.c_str(), text.size() + 1); }
    static HGLOBAL wideBlock(const std::u16string& text) {
        return blockOf(text.c_str(), (text.size() + 1) * sizeof(char16_t));
    }

    // Copies as a program does: open, empty, set, close.
    static void copy(UINT format, HGLOBAL memory) {
        ASSERT_TRUE(OpenClipboard(nullptr));
        ASSERT_TRUE(EmptyClipboard());
        ASSERT_EQ(SetClipboardData(format, memory), memory);
        ASSERT_TRUE(CloseClipboard());
    }

    static std::string pasteText() {
        EXPECT_TRUE(OpenClipboard(nullptr));
        const HGLOBAL memory = GetClipboardData(CF_TEXT);
        // GlobalLock is trusted to give a terminated string. The clipboard is closed only after
        // the text has been copied out.
        std::string text = memory ? static_cast<const char*>(GlobalLock(memory)) : "<none>";
        GlobalUnlock(memory);
        CloseClipboard();
        return text;
    }

    static std::u16string pasteWide() {
        EXPECT_TRUE(OpenClipboard(nullptr));
        const HGLOBAL memory = GetClipboardData(CF_UNICODETEXT);
        std::u16string text = memory ? static_cast<const char16_t*>(GlobalLock(memory)) : u"<none>";
        GlobalUnlock(memory);
        CloseClipboard();
        return text;
    }

    HeadlessHost host;
};

TEST_F(Clipboard, NarrowTextComesBackInBothFormats) {
    copy(CF_TEXT, textBlock("1233.5 kPa \xC3\x84"));
    EXPECT_EQ(pasteText(), "1233.5 kPa \xC3\x84");
    // The two-byte narrow sequence must come back as one UTF-16 unit.
    EXPECT_EQ(pasteWide(), u"1233.5 kPa \u00C4");
    EXPECT_EQ(host.ClipboardText(), "1233.5 kPa \xC3\x84");
}

TEST_F(Clipboard, WideTextComesBackInBothFormats) {
    copy(CF_UNICODETEXT, wideBlock(u"F.S. = 2.90 \u20AC"));
    EXPECT_EQ(pasteWide(), u"F.S. = 2.90 \u20AC");
    EXPECT_EQ(pasteText(), "F.S. = 2.90 \xE2\x82\xAC");
}

TEST_F(Clipboard, TextAnotherProgramCopiedIsAvailableAndPastes) {
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    host.SetClipboardText("from elsewhere");
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
    EXPECT_FALSE(IsClipboardFormatAvailable(2));
    EXPECT_EQ(pasteText(), "from elsewhere");
}

TEST_F(Clipboard, EmptyingRemovesTheTextForEveryone) {
    copy(CF_TEXT, textBlock("gone soon"));
    ASSERT_TRUE(OpenClipboard(nullptr));
    ASSERT_TRUE(EmptyClipboard());
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);
    CloseClipboard();
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    // The host's own view of the clipboard is cleared as well, not just the answers to
    // GetClipboardData.
    EXPECT_EQ(host.ClipboardText(), std::nullopt);
}

TEST_F(Clipboard, TextWithoutItsNulStopsAtTheEndOfTheBlock) {
    // A three-byte block with no terminator must still paste as exactly its three characters.
    copy(CF_TEXT, blockOf("abc", 3));
    EXPECT_EQ(pasteText(), "abc");
}

TEST_F(Clipboard, OnlyOneOpenerAtATimeAndEveryCallButTheQueryNeedsItOpen) {
    const HGLOBAL memory = textBlock("x");
    EXPECT_FALSE(CloseClipboard());
    EXPECT_FALSE(EmptyClipboard());
    EXPECT_EQ(SetClipboardData(CF_TEXT, memory), nullptr);
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);
    ASSERT_TRUE(OpenClipboard(nullptr));
    // A second open fails even from the same caller until the clipboard is closed.
    EXPECT_FALSE(OpenClipboard(nullptr));
    EXPECT_TRUE(CloseClipboard());
    // The block was never taken, so it still belongs to the test, and freeing it succeeds.
    EXPECT_EQ(GlobalFree(memory), nullptr);
}

TEST_F(Clipboard, RefusedDataStaysTheCallersAndTakenDataIsFreed) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    const HGLOBAL bitmap = textBlock("not text");
    // Format 2 is not accepted, so the block stays valid and the caller must free it.
    EXPECT_EQ(SetClipboardData(2, bitmap), nullptr);
    EXPECT_NE(GlobalLock(bitmap), nullptr);
    GlobalUnlock(bitmap);
    EXPECT_EQ(GlobalFree(bitmap), nullptr);
    EXPECT_EQ(SetClipboardData(CF_TEXT, nullptr), nullptr);
    const HGLOBAL text = textBlock("taken");
    EXPECT_EQ(SetClipboardData(CF_TEXT, text), text);
    // Once the clipboard takes a block, the caller's handle no longer locks.
    EXPECT_EQ(GlobalLock(text), nullptr);
    CloseClipboard();
}

TEST_F(Clipboard, BlocksTheClipboardAnsweredDieWhenItCloses) {
    copy(CF_TEXT, textBlock("short-lived"));
    ASSERT_TRUE(OpenClipboard(nullptr));
    // Only narrow text was copied, so this wide block is made on request and belongs to the
    // clipboard.
    const HGLOBAL memory = GetClipboardData(CF_UNICODETEXT);
    ASSERT_NE(GlobalLock(memory), nullptr);
    GlobalUnlock(memory);
    CloseClipboard();
    // Closing frees the block that was made on request, so the handle obtained while open no
    // longer locks.
    EXPECT_EQ(GlobalLock(memory), nullptr);
}

} // namespace
} // namespace fundara::platform
