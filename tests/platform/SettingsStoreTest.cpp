/*
 * Checks a registry-style text store. Keys and value names match without regard to case. Strings
 * with escapes and 32-bit integers survive a save and reload. Values can be deleted. Damaged text
 * throws Exception naming its line and leaves the file untouched. The default path follows
 * XDG_CONFIG_HOME or HOME.
 */
#include "platform/system/SettingsStore.h"

#include "TemporaryFolder.h"
#include "platform/Exception.h"
#include "platform/system/Files.h"

#include <gtest/gtest.h>

namespace fundara::platform {
namespace {

using fundara::testing::TemporaryFolder;

TEST(SettingsStore, ValuesSurviveARoundTripThroughTheFile) {
    TemporaryFolder folder;
    // The "config" subfolder does not exist beforehand.
    const std::string path = folder / "config/settings";
    {
        // The first store is destroyed before the second opens the same path, so the later reads
        // come from the file.
        SettingsStore store(path);
        store.Write("Software\\Fundara\\Form1", "width", std::string("2.00"));
        store.Write("Software\\Fundara\\Form1", "LOOKUPCOUNT", uint32_t(3));
        store.Write("Software\\Fundara\\Form1", "odd", std::string("a \"quoted\"\\ line\nand\ttab"));
        // Key and name differ only in case, so this replaces the value. Text() below shows that
        // the name keeps its first spelling, "width".
        store.Write("software\\fundara\\FORM1", "WIDTH", std::string("2.50")); // same key and value
    }
    const SettingsStore store(path);
    EXPECT_EQ(store.ReadString("Software\\Fundara\\Form1", "width"), "2.50");
    EXPECT_EQ(store.ReadInteger("Software\\Fundara\\Form1", "lookupcount"), 3u);
    EXPECT_EQ(store.ReadString("Software\\Fundara\\Form1", "LOOKUPCOUNT"), "3");
    EXPECT_EQ(store.ReadString("Software\\Fundara\\Form1", "odd"), "a \"quoted\"\\ line\nand\ttab");
    // A string value read as an integer gives nullopt, even though "2.50" starts with a digit.
    EXPECT_EQ(store.ReadInteger("Software\\Fundara\\Form1", "width"), std::nullopt);
    EXPECT_EQ(store.ReadString("Software\\Fundara\\Form2", "width"), std::nullopt);
    // Each key is in brackets and each name in quotes. Strings escape quotes, backslashes,
    // newlines and tabs. Integers are written as dword with eight hex digits. A blank line follows
    // each key.
    EXPECT_EQ(store.Text(), "[Software\\Fundara\\Form1]\n\"width\"=\"2.50\"\n\"LOOKUPCOUNT\"=dword:00000003\n"
                            "\"odd\"=\"a \\\"quoted\\\"\\\\ line\\nand\\ttab\"\n\n");
}

TEST(SettingsStore, DeletingAValue) {
    // "ff" has fewer than eight digits and is still read as 255.
    SettingsStore store = SettingsStore::FromText("[K]\n\"a\"=\"1\"\n\"b\"=dword:ff\n");
    EXPECT_TRUE(store.DeleteValue("k", "A"));
    // The value is already gone, so the second delete reports false; a missing key also gives
    // false.
    EXPECT_FALSE(store.DeleteValue("k", "a"));
    EXPECT_FALSE(store.DeleteValue("missing", "b"));
    EXPECT_EQ(store.ReadInteger("K", "b"), 255u);
    EXPECT_TRUE(store.KeyExists("K"));
}

TEST(SettingsStore, ADamagedFileIsReportedWithItsLineAndLeftAlone) {
    // Each pair is the damaged text and the line number the error must mention, counting lines
    // from 1.
    const char* damaged[][2] = {
        {"\"a\"=\"1\"\n", "1"},                // a value before any key
        {"[K]\n\"a\"=\"open\n", "2"},          // an unclosed string
        {"[K]\n\n\"a\"=dword:xyz\n", "3"},     // not hexadecimal
        {"[K]\n\"a\"=dword:1ffffffff\n", "2"}, // beyond 32 bits
        {"[K]\n\"a\"=\"bad \\q escape\"\n", "2"},
        {"[K]\n\"a\"=\"1\" trailing\n", "2"},
        {"[K\n", "1"},
        {"[]\n", "1"},
    };
    for (const auto& [text, line] : damaged) {
        try {
            SettingsStore::FromText(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const Exception& error) {
            EXPECT_NE(std::string(error.what()).find("line " + std::string(line)), std::string::npos)
                << error.what();
        }
    }
    TemporaryFolder folder;
    const std::string path = folder / "settings";
    // After the failed load the file still holds exactly the damaged text.
    ReplaceFileContents(path, "[K\n");
    EXPECT_THROW(SettingsStore{path}, Exception);
    EXPECT_EQ(ReadFileContents(path), "[K\n");
}

TEST(SettingsStore, DefaultPathFollowsTheConfigurationHome) {
    ::setenv("XDG_CONFIG_HOME", "/config", 1);
    // XDG_CONFIG_HOME replaces HOME/.config as the base.
    EXPECT_EQ(SettingsStore::DefaultPath(), "/config/fundara/settings");
    ::unsetenv("XDG_CONFIG_HOME");
    ::setenv("HOME", "/home/engineer", 1);
    EXPECT_EQ(SettingsStore::DefaultPath(), "/home/engineer/.config/fundara/settings");
}

} // namespace
} // namespace fundara::platform
