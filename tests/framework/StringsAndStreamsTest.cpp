/*
 * Tests the string list, the memory stream and the file stream on their own, with no form or
 * fixture. The string list keeps an integer object beside each string. Out-of-range indexes, short
 * reads, bad seeks and failed file opens each raise their own exception type, which the tests
 * name.
 */
#include "framework/SysUtils.h"
#include "framework/classes/TStream.h"
#include "framework/classes/TStringList.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace fundara::framework {
namespace {

TEST(TStringList, KeepsStringsWithTheirObjects) {
    TStringList list;
    list.Add("2.00", 7);
    list.Add("3.50", 8);
    // Inserting at 0 moves the earlier strings and their objects down one place, so "3.50" with
    // object 8 ends up at index 2.
    list.Insert(0, "1.00", 6);
    EXPECT_EQ(list.ToVector(), (std::vector<std::string>{"1.00", "2.00", "3.50"}));
    EXPECT_EQ(list.Objects(2), 8);
    EXPECT_EQ(list.IndexOf("3.50"), 2);
    list.Delete(1);
    // Text ends every line, the last included, with "\n".
    EXPECT_EQ(list.Text(), "1.00\n3.50\n");
    EXPECT_EQ(list.IndexOf("2.00"), -1);
    list.Insert(2, "end"); // inserting at the end is allowed
    EXPECT_EQ(list.Strings(2), "end");
}

TEST(TStringList, IndexesOutOfRangeThrow) {
    TStringList list;
    list.Add("a");
    EXPECT_THROW(list.Strings(1), EStringListError);
    EXPECT_THROW(list.Strings(-1), EStringListError);
    EXPECT_THROW(list.Delete(1), EStringListError);
    // Inserting at index 2 in a one-string list is past the end, unlike inserting at the count.
    EXPECT_THROW(list.Insert(2, "x"), EStringListError);
}

TEST(TStringList, TextSplitsAtEitherLineBreakAndFindsWithoutCase) {
    TStringList list;
    // Both "\r\n" and "\n" end a line, two breaks in a row give an empty string, and trailing text
    // without a break is the last line.
    list.SetText("Alpha\r\nbeta\n\ngamma");
    EXPECT_EQ(list.ToVector(), (std::vector<std::string>{"Alpha", "beta", "", "gamma"}));
    EXPECT_EQ(list.IndexOf("ALPHA"), 0);
    TStringList copy;
    copy.Assign(list);
    EXPECT_EQ(copy.Text(), list.Text());
}

TEST(TMemoryStream, ReadsWritesAndSeeks) {
    TMemoryStream stream;
    const uint8_t bytes[] = {1, 2, 3, 4, 5};
    stream.WriteBuffer(bytes);
    EXPECT_EQ(stream.Size(), 5);
    // Two bytes back from the end of five is position 3, where the bytes 4 and 5 are read.
    EXPECT_EQ(stream.Seek(-2, TSeekOrigin::soEnd), 3);
    uint8_t two[2];
    stream.ReadBuffer(two);
    EXPECT_EQ(two[0], 4);
    // The position is now at the end, so fewer than the two bytes asked for remain.
    EXPECT_THROW(stream.ReadBuffer(two), EReadError);
    EXPECT_THROW(stream.Seek(-1, TSeekOrigin::soBeginning), EStreamError);
    stream.SetPosition(7); // writing past the end fills the gap with zeros
    stream.WriteBuffer(std::span(bytes, 1));
    // Positions 5 and 6 were never written and read as zero. The single byte 1 lands at position
    // 7.
    EXPECT_EQ(stream.Memory(), (std::vector<uint8_t>{1, 2, 3, 4, 5, 0, 0, 1}));
}

TEST(TFileStream, RoundTripAndClearErrors) {
    // mkdtemp replaces the XXXXXX with a unique suffix and creates the folder.
    char folder[] = "/tmp/fundara-stream-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder));
    const std::string path = std::string(folder) + "/data.bin";
    TMemoryStream out;
    const uint8_t bytes[] = {9, 8, 7};
    out.WriteBuffer(bytes);
    out.SaveToFile(path);
    TMemoryStream in;
    in.LoadFromFile(path);
    EXPECT_EQ(in.Memory(), out.Memory());
    try {
        TFileStream missing(std::string(folder) + "/missing.bin", TFileMode::fmOpenRead);
        FAIL() << "opened a missing file";
    } catch (const EFOpenError& error) {
        EXPECT_NE(std::string(error.what()).find("Cannot open file"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("missing.bin"), std::string::npos);
    }
    EXPECT_THROW(TFileStream(std::string(folder) + "/no/such/folder/x", TFileMode::fmCreate), EFCreateError);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace fundara::framework
