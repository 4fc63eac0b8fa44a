/*
 * Tests the reader of the SK2 record file. The fixture builds a chain with records of every type,
 * including a duplicate bitmap key, a two-byte integer and a record of unknown type 9. The tests
 * check that the reader sorts these records into four tables in chain order and finds keys without
 * regard to case. They also cover recolouring for transparency and reading files by path and
 * password. Each way of breaking the chain must throw the file-reading error. Message turns a
 * thrown platform exception into its text, so failures are compared as strings.
 */
#include "skin/Tsk2SkinFileReader.h"

#include "SkinFiles.h"
#include "platform/LittleEndian.h"
#include "platform/gdi/BmpCodec.h"
#include "skin/SkinError.h"
#include "tools/fundara-skin/SkinArchiveWriter.h"

#include <gtest/gtest.h>

namespace fundara::skin {
namespace {

using platform::Bitmap;
using platform::StoreU32;

// Deflates the record file into an entry named SKINDATA.SK2 and packs it, encrypting it when the
// password is not empty.
std::vector<uint8_t> Archive(const std::vector<uint8_t>& sk2, const std::string& password = "") {
    return tools::WriteSkinArchive(tools::DeflateEntry("SKINDATA.SK2", sk2), password);
}

Bitmap Picture(int width, int height, platform::Pixel fill) {
    return Bitmap(width, height, platform::PixelFormat::Bits24, fill);
}

// Returns the message of the platform exception the action throws, or "no error" when it returns
// normally. Other exception types pass through and fail the test.
std::string Message(const std::function<void()>& action) {
    try {
        action();
    } catch (const platform::Exception& error) {
        return error.Message();
    }
    return "no error";
}

class SkinFileReader : public testing::Test {
protected:
    SkinFileReader() {
        // SKIN2_TITLEBAR1 appears twice, and the 6x3 record comes first. SKIN2_SHORT holds only
        // two bytes, 0x34 0x12, which read little-endian as 0x1234 = 4660. Type 9 is no known type
        // and must land in no table.
        set.Add("SKIN2_TITLEBAR1", Sk2RecordType::Bitmap, platform::EncodeBmp24(Picture(6, 3, 0x112233)))
            .Integer("SKIN2_FORMCOLOR", 0xC0C0C0)
            .Integer("SKIN2_TRANSCOLOR", -1)
            .Add("SKIN2_TITLEFIVESECT", Sk2RecordType::Flag, {2})
            .Add("SKIN2_BUTTONTRANS", Sk2RecordType::Flag, {0})
            .Add("SKIN2_NAME", Sk2RecordType::String, {'P', 'l', 'a', 'i', 'n'})
            .Add("SKIN2_TITLEBAR1", Sk2RecordType::Bitmap, platform::EncodeBmp24(Picture(2, 2, 0)))
            .Add("SKIN2_SHORT", Sk2RecordType::Integer, {0x34, 0x12})
            .Add("SKIN2_UNKNOWN", Sk2RecordType(9), {1, 2, 3});
    }
    test::RecordSet set;
};

TEST_F(SkinFileReader, FillsTheFourTablesInChainOrder) {
    const Tsk2SkinFileReader reader(Archive(set.File()), "");
    // Two bitmaps, because the duplicate key is kept as a second entry, while the unknown record
    // adds nothing.
    ASSERT_EQ(reader.Bitmaps().size(), 2u);
    EXPECT_EQ(reader.Bitmaps()[0].first, "SKIN2_TITLEBAR1");
    EXPECT_EQ(*reader.Bitmaps()[0].second, Picture(6, 3, 0x112233));
    // 0xC0C0C0 prints as 12632256, and -1 stays signed.
    EXPECT_EQ(reader.Integers(), (std::vector<std::string>{"SKIN2_FORMCOLOR=12632256", "SKIN2_TRANSCOLOR=-1",
                                                           "SKIN2_SHORT=4660"}));
    EXPECT_EQ(reader.Flags(), (std::vector<std::string>{"SKIN2_TITLEFIVESECT=2", "SKIN2_BUTTONTRANS=0"}));
    EXPECT_EQ(reader.Strings(), (std::vector<std::string>{"SKIN2_NAME=Plain"}));
}

TEST_F(SkinFileReader, LooksUpKeysWithoutRegardToCase) {
    const Tsk2SkinFileReader reader(Archive(set.File()), "");
    ASSERT_NE(reader.FindBitmap("skin2_titlebar1"), nullptr);
    EXPECT_EQ(reader.FindBitmap("skin2_titlebar1")->Width(), 6) << "the first of two equal keys";
    EXPECT_EQ(reader.FindBitmap("SKIN2_TITLEBAR2"), nullptr);
    EXPECT_EQ(reader.GetIntegerValue("Skin2_FormColor"), 0xC0C0C0);
    EXPECT_EQ(reader.GetIntegerValue("SKIN2_TRANSCOLOR"), -1);
    // An absent key and a key that is only a prefix of a stored one both give -1, the same value
    // SKIN2_TRANSCOLOR really holds.
    EXPECT_EQ(reader.GetIntegerValue("SKIN2_ABSENT"), -1);
    EXPECT_EQ(reader.GetIntegerValue("SKIN2_FORMCOLO"), -1);
    // The stored flag byte is 2, so any non-zero byte must count as true, not just 1.
    EXPECT_TRUE(reader.GetFlagValue("skin2_titlefivesect"));
    EXPECT_FALSE(reader.GetFlagValue("SKIN2_BUTTONTRANS"));
    EXPECT_FALSE(reader.GetFlagValue("SKIN2_ABSENT"));
}

TEST_F(SkinFileReader, MakesEveryBitmapTransparentInOneColour) {
    Tsk2SkinFileReader reader(Archive(set.File()), "");
    reader.SetTransparentColor(0xFF00FF);
    for (const auto& [name, bitmap] : reader.Bitmaps()) {
        EXPECT_TRUE(bitmap->Transparent());
        EXPECT_EQ(bitmap->TransparentColor(), 0xFF00FFu);
    }
}

TEST_F(SkinFileReader, ReadsFilesByName) {
    test::ScratchFolder folder;
    const auto path = folder.Write("plain.ssk", Archive(set.File(), "pass"));
    EXPECT_EQ(Tsk2SkinFileReader(path.string(), "pass").GetIntegerValue("SKIN2_FORMCOLOR"), 0xC0C0C0);
    // A wrong or empty password for an encrypted file is reported as WrongPassword, not as a
    // failed read.
    EXPECT_EQ(Message([&] { Tsk2SkinFileReader(path.string(), "word"); }), WrongPassword);
    EXPECT_EQ(Message([&] { Tsk2SkinFileReader(path.string(), ""); }), WrongPassword);
    EXPECT_EQ(Message([&] { Tsk2SkinFileReader((folder.Path() / "absent.ssk").string(), ""); }),
              FailedToReadSkinFile);
}

// An empty record set still writes the chain's end record, and the reader must accept it and fill
// no table.
TEST(SkinFileRecords, AChainOfOnlyItsEndHoldsNothing) {
    const test::RecordSet empty;
    const Tsk2SkinFileReader reader(Archive(empty.File()), "");
    EXPECT_TRUE(reader.Bitmaps().empty() && reader.Integers().empty() && reader.Flags().empty() &&
                reader.Strings().empty());
}

// Record file offsets: header 24 bytes, records of 77 from offset 24, data after them.
struct BrokenChain {
    // The case's name as PrintTo shows it; patch changes the valid record file, and message is the
    // exact text expected.
    const char* what;
    std::function<void(std::vector<uint8_t>&)> patch;
    const char* message;
};

// Lets gtest name each parameter by its description instead of printing the struct's bytes.
void PrintTo(const BrokenChain& c, std::ostream* os) {
    *os << c.what;
}

class SkinFileChain : public testing::TestWithParam<BrokenChain> {};

// Each case starts from a valid chain of two records, an integer and then a flag, and breaks one
// field of it.
TEST_P(SkinFileChain, FailsCleanly) {
    test::RecordSet set;
    set.Integer("SKIN2_A", 1).Add("SKIN2_B", Sk2RecordType::Flag, {1});
    auto file = set.File();
    GetParam().patch(file);
    EXPECT_EQ(Message([&] { Tsk2SkinFileReader(Archive(file), ""); }), GetParam().message);
}

// Header cases cut the file below 24 bytes or patch offsets 12 and 20. Within a record, the cases
// patch byte 64, the type: 0 makes the integer read as a bitmap of its 4 data bytes. They also
// patch 65 (data offset), 69 (data length) and 73 (next record's offset). 24 + 77 reaches the
// second record, and pointing its next offset back at 24 closes a loop.
INSTANTIATE_TEST_SUITE_P(
    Records, SkinFileChain,
    testing::Values(
        BrokenChain{"shorter than a header", [](auto& f) { f.resize(15); }, FailedToReadSkinFile},
        BrokenChain{"header larger than the file", [](auto& f) { StoreU32(&f[12], 100000); },
                    FailedToReadSkinFile},
        BrokenChain{"first record outside", [](auto& f) { StoreU32(&f[20], uint32_t(f.size() - 10)); },
                    FailedToReadSkinFile},
        BrokenChain{"chain back to itself", [](auto& f) { StoreU32(&f[24 + 73], 24); }, FailedToReadSkinFile},
        BrokenChain{"chain into a loop", [](auto& f) { StoreU32(&f[24 + 77 + 73], 24); },
                    FailedToReadSkinFile},
        BrokenChain{"data outside", [](auto& f) { StoreU32(&f[24 + 65], 0xFFFFFFF0u); },
                    FailedToReadSkinFile},
        BrokenChain{"length past the end", [](auto& f) { StoreU32(&f[24 + 69], uint32_t(f.size())); },
                    FailedToReadSkinFile},
        BrokenChain{"integer of five bytes", [](auto& f) { StoreU32(&f[24 + 69], 5); }, FailedToReadSkinFile},
        BrokenChain{"flag of no bytes", [](auto& f) { StoreU32(&f[24 + 77 + 69], 0); }, FailedToReadSkinFile},
        BrokenChain{"bitmap that is no bitmap", [](auto& f) { f[24 + 64] = 0; },
                    "Invalid bitmap: file of 4 bytes is too short"}));

} // namespace
} // namespace fundara::skin
