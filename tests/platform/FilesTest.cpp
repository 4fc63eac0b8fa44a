/*
 * Checks the file and path helpers: GUID text form and uniqueness, exclusive owner-only file
 * creation and deletion, whole-file replacement that creates missing folders, and the folder paths
 * taken from TMPDIR, XDG_DATA_HOME and the program location. Each file test works inside its own
 * temporary folder.
 */
#include "platform/system/Files.h"

#include "TemporaryFolder.h"
#include "platform/Exception.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sys/stat.h>

namespace fundara::platform {
namespace {

using fundara::testing::TemporaryFolder;

TEST(Guid, ClassicTextFormAndNoRepeats) {
    // A version 4 GUID in braces with upper-case hex: the third group starts with 4 and the fourth
    // with 8, 9, A or B, which makes 38 characters.
    const std::regex form(R"(\{[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}\})");
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        const std::string text = GuidToString(CreateGuid());
        ASSERT_EQ(text.size(), 38u);
        ASSERT_TRUE(std::regex_match(text, form)) << text;
        seen.insert(text);
    }
    // 1000 distinct strings in the set means no GUID repeated.
    EXPECT_EQ(seen.size(), 1000u);
}

TEST(Files, ExclusiveCreationIsOwnerOnlyAndNeverOverwrites) {
    TemporaryFolder folder;
    const std::string path = folder / "skin.tmp";
    const uint8_t first[] = {1, 2, 3};
    const uint8_t second[] = {9};
    ASSERT_TRUE(CreateFileExclusive(path, first));
    // A second exclusive creation on an existing path fails and leaves the first three bytes in
    // place.
    EXPECT_FALSE(CreateFileExclusive(path, second));
    EXPECT_EQ(std::filesystem::file_size(path), 3u);
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // Only the owner may read and write.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_TRUE(FileExists(path));
    EXPECT_TRUE(DeleteFile(path));
    EXPECT_FALSE(FileExists(path));
    EXPECT_FALSE(DeleteFile(path));
    EXPECT_FALSE(FileExists(folder.path().string())); // a folder is no file
}

TEST(Files, ReplacingContentsCreatesTheFolderAndLeavesNoStrayFile) {
    TemporaryFolder folder;
    const std::string path = folder / "config/fundara/settings";
    ReplaceFileContents(path, "one");
    ReplaceFileContents(path, "two");
    EXPECT_EQ(ReadFileContents(path), "two");
    // Exactly one entry in the folder: the replacement leaves no temporary file beside the
    // settings file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "config/fundara"),
                            std::filesystem::directory_iterator()),
              1);
    EXPECT_EQ(ReadFileContents(folder / "missing"), std::nullopt);
    // A failed write throws rather than returning quietly.
    EXPECT_THROW(ReplaceFileContents("/proc/fundara-cannot-write/file", "x"), Exception);
}

TEST(Files, FoldersEndWithASlash) {
    ::setenv("TMPDIR", "/var/tmp", 1);
    // A trailing slash is added to the folder from TMPDIR.
    EXPECT_EQ(GetTempPath(), "/var/tmp/");
    ::setenv("TMPDIR", "relative", 1); // not a folder one can rely on
    EXPECT_EQ(GetTempPath(), "/tmp/");
    ::unsetenv("TMPDIR");
    EXPECT_EQ(GetTempPath(), "/tmp/");

    EXPECT_TRUE(ProgramFilePath().ends_with("/test-system-services"));
    // ProgramFolder ends with a slash, so joining it with the program name gives the full path.
    EXPECT_EQ(ProgramFolder() + "test-system-services", ProgramFilePath());
    ::setenv("XDG_DATA_HOME", "/data", 1);
    // WindowsFolder follows XDG_DATA_HOME plus the program's own folder, while SystemFolder stays
    // fixed.
    EXPECT_EQ(WindowsFolder(), "/data/fundara/");
    EXPECT_EQ(SystemFolder(), "/usr/share/fundara/");
}

} // namespace
} // namespace fundara::platform
