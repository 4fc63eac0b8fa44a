// ExtractSkinEntry on archives made by Info-ZIP zip and by our own writer: every result of the
// failure table, names in either case, entries carrying extra fields, both password check bytes.
#include "skin/SkinArchive.h"

#include "SkinFiles.h"
#include "platform/LittleEndian.h"
#include "tools/fundara-skin/SkinArchiveWriter.h"

#include <functional>
#include <gtest/gtest.h>

namespace fundara::skin {
namespace {

using platform::LoadU16;
using platform::LoadU32;
using platform::StoreU16;
using platform::StoreU32;

// Three records, one of them a run of 3000 'x', written out as an SK2 file.
std::vector<uint8_t> SampleSk2() {
    test::RecordSet set;
    set.Integer("SKIN2_FORMCOLOR", 0xC0C0C0)
        .Add("SKIN2_NAME", Sk2RecordType::String, {'P', 'l', 'a', 'i', 'n'});
    set.Add("SKIN2_PADDING", Sk2RecordType::String, std::vector<uint8_t>(3000, 'x'));
    return set.File();
}

// Reads the central directory offset at byte 16 of the 22-byte end record. This holds only when
// the archive has no comment, so that the end record is the last 22 bytes.
std::size_t CentralDirectory(const std::vector<uint8_t>& archive) {
    return LoadU32(&archive[archive.size() - 22 + 16]);
}

class SkinArchive : public testing::Test {
public:
    // Both spellings of the skin's name hold the same bytes, so either one found by the extractor
    // must produce sk2.
    SkinArchive() {
        folder.Write("SKINDATA.SK2", sk2);
        folder.Write("skindata.sk2", sk2);
        folder.Write("README.TXT", std::vector<uint8_t>(100, 'r'));
        folder.Write("OTHER.SK2", sk2);
    }

    // Every extraction also checks the output: it must be sk2 on success and empty on any other
    // result.
    ExtractResult Extract(const std::vector<uint8_t>& archive, const std::string& password) {
        const ExtractResult result = ExtractSkinEntry(archive, "SKINDATA.SK2", output, password);
        if (result == ExtractOk)
            EXPECT_EQ(output, sk2);
        else
            EXPECT_TRUE(output.empty());
        return result;
    }

    tools::ArchiveEntry Entry() const { return tools::DeflateEntry("SKINDATA.SK2", sk2); }

    test::ScratchFolder folder;
    const std::vector<uint8_t> sk2 = SampleSk2();
    std::vector<uint8_t> output;
};

TEST_F(SkinArchive, PlainEntriesReadWithAnyPassword) {
    const auto archive = test::InfoZip(folder, "", {"SKINDATA.SK2"});
    for (const char* password : {"", "secret"})
        EXPECT_EQ(Extract(archive, password), ExtractOk) << password;
}

TEST_F(SkinArchive, FindsTheEntryWhateverItsCaseAndPlace) {
    // Info-ZIP writes an extra field into every entry unless told -X; the wanted entry is not first.
    const auto withExtras = test::InfoZip(folder, "", {"README.TXT", "skindata.sk2"});
    // Offset 30 in a central directory header is the extra field length.
    ASSERT_GT(LoadU16(&withExtras[CentralDirectory(withExtras) + 30]), 0)
        << "the first entry has an extra field";
    EXPECT_EQ(Extract(withExtras, ""), ExtractOk);
    EXPECT_EQ(Extract(test::InfoZip(folder, "-X", {"README.TXT", "SKINDATA.SK2"}), ""), ExtractOk);
}

TEST_F(SkinArchive, InfoZipPasswordsCheckAgainstTheTime) {
    const auto archive = test::InfoZip(folder, "-P secret", {"SKINDATA.SK2"});
    // Offset 8 is the flags field. With bit 3 set, traditional ZIP encryption takes the check byte
    // from the modification time instead of the CRC.
    ASSERT_TRUE(LoadU16(&archive[CentralDirectory(archive) + 8]) & 8u) << "zip -P sets flag bit 3";
    EXPECT_EQ(Extract(archive, "secret"), ExtractOk);
    EXPECT_EQ(Extract(archive, ""), ExtractBadPassword);
    EXPECT_EQ(Extract(archive, "Secret"), ExtractBadPassword);
}

TEST_F(SkinArchive, OurPasswordsCheckAgainstTheCrc) {
    const auto archive = tools::WriteSkinArchive(Entry(), "secret");
    ASSERT_FALSE(LoadU16(&archive[CentralDirectory(archive) + 8]) & 8u);
    EXPECT_EQ(Extract(archive, "secret"), ExtractOk);
    EXPECT_EQ(Extract(archive, ""), ExtractBadPassword);
    EXPECT_EQ(Extract(archive, "Secret"), ExtractBadPassword);
}

// The archive is built from the running fixture, because each test instance has its own scratch
// folder.
struct FailureCase {
    const char* what;
    std::function<std::vector<uint8_t>(SkinArchive&)> archive;
    ExtractResult result;
};

class SkinArchiveFailure : public SkinArchive, public testing::WithParamInterface<FailureCase> {};

// Makes gtest name each parameter by its what text.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.what;
}

TEST_P(SkinArchiveFailure, GivesItsResult) {
    // Every case extracts with "secret". Cases built with no password have plain entries, and
    // those read with any password.
    EXPECT_EQ(Extract(GetParam().archive(*this), "secret"), GetParam().result);
}

// Takes the archive by value and returns the changed copy.
std::vector<uint8_t> Patched(std::vector<uint8_t> archive,
                             const std::function<void(std::vector<uint8_t>&)>& patch) {
    patch(archive);
    return archive;
}

// As the table sets out, an entry whose decoded output falls short or whose local header cannot be
// read reports ExtractBadPassword. An entry that inflates to nothing, or breaks only after
// reaching its recorded size, reports ExtractFailed.
INSTANTIATE_TEST_SUITE_P(
    Table, SkinArchiveFailure,
    testing::Values(
        FailureCase{"PK signature",
                    [](SkinArchive& fixture) {
                        return Patched(test::InfoZip(fixture.folder, "", {"SKINDATA.SK2"}),
                                       [](auto& a) { a[0] = 'P'; });
                    },
                    ExtractFailed},
        FailureCase{"shorter than an end record",
                    [](SkinArchive&) {
                        // Five bytes, fewer than the 22 of an end record.
                        return std::vector<uint8_t>{'S', 'K', 3, 4, 0};
                    },
                    ExtractFailed},
        FailureCase{"no end record",
                    [](SkinArchive& fixture) {
                        return Patched(test::InfoZip(fixture.folder, "", {"SKINDATA.SK2"}),
                                       [](auto& a) { a.pop_back(); });
                    },
                    ExtractFailed},
        FailureCase{"archive comment",
                    [](SkinArchive& fixture) {
                        return Patched(test::InfoZip(fixture.folder, "", {"SKINDATA.SK2"}), [](auto& a) {
                            // The last two bytes of the end record are the comment length. With
                            // 'hi' appended, the end record starts 24 bytes from the end.
                            StoreU16(&a[a.size() - 2], 2);
                            a.insert(a.end(), {'h', 'i'});
                        });
                    },
                    ExtractFailed},
        FailureCase{"comment length without its comment",
                    [](SkinArchive& fixture) {
                        return Patched(test::InfoZip(fixture.folder, "", {"SKINDATA.SK2"}),
                                       [](auto& a) { StoreU16(&a[a.size() - 2], 2); });
                    },
                    ExtractFailed},
        FailureCase{"entry not found",
                    [](SkinArchive& fixture) { return test::InfoZip(fixture.folder, "", {"OTHER.SK2"}); },
                    ExtractFailed},
        FailureCase{"central directory outside the file",
                    [](SkinArchive& fixture) {
                        return Patched(test::InfoZip(fixture.folder, "", {"SKINDATA.SK2"}),
                                       [](auto& a) { StoreU32(&a[a.size() - 6], 0x7FFFFFF0u); });
                    },
                    ExtractFailed},
        FailureCase{"check byte mismatch",
                    [](SkinArchive& fixture) { return tools::WriteSkinArchive(fixture.Entry(), "other"); },
                    ExtractBadPassword},
        FailureCase{
            "inflates to nothing",
            [](SkinArchive&) { return tools::WriteSkinArchive(tools::DeflateEntry("SKINDATA.SK2", {}), ""); },
            ExtractFailed},
        FailureCase{"recorded size differs",
                    [](SkinArchive& fixture) {
                        auto entry = fixture.Entry();
                        // The recorded size is now one more than the stream yields.
                        ++entry.uncompressedSize;
                        return tools::WriteSkinArchive(entry, "");
                    },
                    ExtractBadPassword},
        FailureCase{"stream broken part-way",
                    [](SkinArchive& fixture) {
                        auto entry = fixture.Entry();
                        entry.compressed.resize(entry.compressed.size() / 2);
                        return tools::WriteSkinArchive(entry, "");
                    },
                    ExtractBadPassword},
        FailureCase{"stream broken with the recorded size reached",
                    [](SkinArchive& fixture) {
                        auto entry = fixture.Entry();
                        // 0x07 sets BFINAL and BTYPE 3, which is reserved. With a recorded size of
                        // 0, the size is reached before the bad block is read.
                        entry.compressed = {0x07}; // a final block of type 3
                        entry.uncompressedSize = 0;
                        return tools::WriteSkinArchive(entry, "");
                    },
                    ExtractFailed},
        FailureCase{"local header outside the file",
                    [](SkinArchive& fixture) {
                        return Patched(tools::WriteSkinArchive(fixture.Entry(), ""),
                                       [](auto& a) { StoreU32(&a[CentralDirectory(a) + 42], 0x7FFFFFF0u); });
                    },
                    ExtractBadPassword}));

TEST(SkinArchiveFile, AMissingFileFailsToRead) {
    // Starts non-empty to show that a failure clears the output.
    std::vector<uint8_t> output{1};
    EXPECT_EQ(ExtractSkinEntry(std::string("/nonexistent/skin.ssk"), "SKINDATA.SK2", output, ""),
              ExtractFailed);
    EXPECT_TRUE(output.empty());
}

} // namespace
} // namespace fundara::skin
