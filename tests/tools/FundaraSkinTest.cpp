// fundara-skin as its users run it: pack a folder, list it, unpack it, pack it again; archives from
// Info-ZIP zip; usage errors.
#include "../skin/SampleData.h"
#include "../skin/SkinFiles.h"
#include "../skin/Zlib.h"
#include "platform/gdi/BmpCodec.h"
#include "skin/SkinArchive.h"
#include "tools/fundara-skin/SkinTool.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace fundara::tools {
namespace {

using platform::Bitmap;

// Exit status and the text the tool wrote to its two streams.
struct ToolRun {
    int status;
    std::string out, err;
};

// Runs the tool in-process through RunSkinTool, capturing both streams in strings instead of
// starting a program.
ToolRun Tool(const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    const int status = RunSkinTool(arguments, out, err);
    return {status, out.str(), err.str()};
}

class FundaraSkin : public testing::Test {
protected:
    // The source folder holds two bitmaps and a skin.ini that lists MENUBAR before BUTTON, so the
    // expected listing shows that records follow the ini's order.
    FundaraSkin() {
        const auto folder = Path("src");
        std::filesystem::create_directories(folder);
        Bitmap button(5, 3, platform::PixelFormat::Bits24, 0x102030);
        // One magenta pixel in the corner checks that unpacking writes back the exact pixels.
        button.Set(4, 2, 0xFF00FF);
        scratch.Write("src/SKIN2_BUTTON.bmp", platform::EncodeBmp24(button));
        scratch.Write("src/SKIN2_MENUBAR.bmp",
                      platform::EncodeBmp24(Bitmap(2, 7, platform::PixelFormat::Bits24, 9)));
        WriteIni("src", "[Bitmaps]\nSKIN2_MENUBAR=SKIN2_MENUBAR.bmp\nSKIN2_BUTTON=SKIN2_BUTTON.bmp\n"
                        "[Integers]\nSKIN2_FORMCOLOR=12632256\nSKIN2_TRANSCOLOR=-1\n"
                        "[Flags]\nSKIN2_BUTTONTRANS=2\n[Strings]\nSKIN2_NAME=Plain grey\n");
    }

    std::string Path(const std::string& name) const { return (scratch.Path() / name).string(); }
    void WriteIni(const std::string& folder, const std::string& text) const {
        std::ofstream(scratch.Path() / folder / "skin.ini") << text;
    }

    skin::test::ScratchFolder scratch;
    // Expected info output for the source folder: records in ini order, bitmaps with size and
    // depth, and SKIN2_NAME marked as not a skin key.
    const std::string listing = "SKIN2_MENUBAR bitmap 2x7 24-bit\nSKIN2_BUTTON bitmap 5x3 24-bit\n"
                                "SKIN2_FORMCOLOR integer 12632256\nSKIN2_TRANSCOLOR integer -1\n"
                                "SKIN2_BUTTONTRANS flag 2\nSKIN2_NAME string Plain grey (not a skin key)\n";
};

TEST_F(FundaraSkin, PackInfoUnpackPackGivesTheSameRecords) {
    // Runs the whole round trip twice, once with an empty password and once with a real one. Both
    // runs pass --password, the first with an empty value.
    for (const std::string password : {"", "secret"}) {
        const std::vector<std::string> withPassword = {"--password", password};
        auto args = [&](std::vector<std::string> a) {
            a.insert(a.end(), withPassword.begin(), withPassword.end());
            return a;
        };
        ASSERT_EQ(Tool(args({"pack", Path("src"), Path("a.ssk")})).status, 0);
        const ToolRun info = Tool(args({"info", Path("a.ssk")}));
        ASSERT_EQ(info.status, 0) << info.err;
        EXPECT_EQ(info.out, listing);
        ASSERT_EQ(Tool(args({"unpack", Path("a.ssk"), Path("out")})).status, 0);
        ASSERT_EQ(Tool(args({"pack", Path("out"), Path("b.ssk")})).status, 0);
        // Packing the unpacked folder must give the same listing as the original folder.
        EXPECT_EQ(Tool(args({"info", Path("b.ssk")})).out, listing);
        EXPECT_EQ(platform::DecodeBmp(skin::test::ReadFile(scratch.Path() / "out/SKIN2_BUTTON.bmp")).At(4, 2),
                  0xFF00FFu);
    }
}

TEST_F(FundaraSkin, ReportsTheProgramsMessagesAndResults) {
    ASSERT_EQ(Tool({"pack", Path("src"), Path("locked.ssk"), "--password", "secret"}).status, 0);
    // Status 2 means a wrong or missing password, and 1 means a file that cannot be read,
    // including a text file that is no archive.
    const struct {
        std::vector<std::string> arguments;
        int status;
        const char* message;
    } cases[] = {
        {{"info", Path("locked.ssk")}, 2, "Wrong password!"},
        {{"info", Path("locked.ssk"), "--password", "guess"}, 2, "Wrong password!"},
        {{"unpack", Path("locked.ssk"), Path("out")}, 2, "Wrong password!"},
        {{"info", Path("absent.ssk")}, 1, "Failed to read skin file!"},
        {{"info", Path("src/skin.ini")}, 1, "Failed to read skin file!"},
    };
    for (const auto& c : cases) {
        const ToolRun run = Tool(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments[1];
        // Checks only that the message appears somewhere in the error output.
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

TEST_F(FundaraSkin, ReadsArchivesMadeByInfoZip) {
    // Our record file, zipped by Info-ZIP behind another entry, with its extra fields and encryption.
    const std::string sk2Name = "SKINDATA.SK2";
    ASSERT_EQ(Tool({"pack", Path("src"), Path("a.ssk")}).status, 0);
    std::vector<uint8_t> sk2;
    // Takes the record file out of a freshly packed archive, so zip can store it under its usual
    // name.
    ASSERT_EQ(skin::ExtractSkinEntry(Path("a.ssk"), sk2Name, sk2, ""), skin::ExtractOk);
    scratch.Write(sk2Name, sk2);
    scratch.Write("README.TXT", {'h', 'i'});
    scratch.Write("zipped.ssk", skin::test::InfoZip(scratch, "-P secret", {"README.TXT", sk2Name}));
    const ToolRun info = Tool({"info", Path("zipped.ssk"), "--password", "secret"});
    EXPECT_EQ(info.status, 0) << info.err;
    // The listing must match the one from the tool's own archive.
    EXPECT_EQ(info.out, listing);
}

TEST_F(FundaraSkin, WritesArchivesThatUnzipReads) {
    ASSERT_EQ(Tool({"pack", Path("src"), Path("a.ssk"), "--password", "secret"}).status, 0);
    auto archive = skin::test::ReadFile(Path("a.ssk"));
    std::vector<uint8_t> sk2;
    ASSERT_EQ(skin::ExtractSkinEntry(archive, "SKINDATA.SK2", sk2, "secret"), skin::ExtractOk);
    // The tool's archives start with 'SK' where a standard local header has 'PK'. Restoring the
    // 'P' makes the file readable by unzip.
    archive[0] = 'P';
    scratch.Write("a.zip", archive);
    const std::string command =
        "unzip -qq -P secret -p '" + Path("a.zip") + "' SKINDATA.SK2 > '" + Path("unzipped") + "'";
    // unzip -p writes the entry to standard output, which the shell redirects into a file to
    // compare with the extracted bytes.
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(skin::test::ReadFile(Path("unzipped")), sk2);
}

TEST_F(FundaraSkin, InflatesRawStreams) {
    const auto data = skin::test::TextLike(100000);
    // Level 9 with strategy 0, zlib's default strategy.
    scratch.Write("stream", skin::test::ZlibDeflate(data, 9, 0));
    EXPECT_EQ(Tool({"inflate", Path("stream"), Path("inflated")}).status, 0);
    EXPECT_EQ(skin::test::ReadFile(Path("inflated")), data);
    // In 0x07 the low bit marks the final block and the next two bits give block type 3, which
    // Deflate reserves, so the tool must fail with status 1.
    scratch.Write("broken", {0x07});
    const ToolRun broken = Tool({"inflate", Path("broken"), Path("inflated")});
    EXPECT_EQ(broken.status, 1);
    EXPECT_NE(broken.err.find("broken Deflate stream: block type 3"), std::string::npos) << broken.err;
}

// Each bad ini replaces the good one in the same folder. The last case names skin.ini itself as a
// bitmap.
TEST_F(FundaraSkin, RefusesFoldersItCannotPack) {
    const struct {
        const char* ini;
        const char* message;
    } cases[] = {{"[Integers]\nSKIN2_FORMCOLOR=grey\n", "holds no number"},
                 {"[Colours]\nSKIN2_FORMCOLOR=1\n", "no known section"},
                 {"[Integers]\nSKIN2_FORMCOLOR\n", "no '='"},
                 {"[Bitmaps]\nSKIN2_BUTTON=skin.ini\n", "Invalid bitmap"}};
    for (const auto& c : cases) {
        WriteIni("src", c.ini);
        const ToolRun run = Tool({"pack", Path("src"), Path("bad.ssk")});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    // A missing source folder also fails with status 1.
    EXPECT_EQ(Tool({"pack", Path("nowhere"), Path("bad.ssk")}).status, 1);
}

TEST(FundaraSkinUsage, ExplainsWhatItTakes) {
    EXPECT_EQ(Tool({"--help"}).status, 0);
    EXPECT_NE(Tool({"--help"}).out.find("usage: fundara-skin"), std::string::npos);
    // The cases are no command, an unknown command, missing or extra paths, --password without a
    // value, a password given to inflate, and an unknown option. Each must give status 64 and the
    // usage text.
    const std::vector<std::string> wrong[] = {{},
                                              {"list", "a.ssk"},
                                              {"info"},
                                              {"info", "a", "b"},
                                              {"info", "a.ssk", "--password"},
                                              {"inflate", "a", "b", "--password", "p"},
                                              {"pack", "dir", "file", "--verbose"}};
    for (const auto& arguments : wrong) {
        const ToolRun run = Tool(arguments);
        EXPECT_EQ(run.status, 64);
        EXPECT_NE(run.err.find("usage: fundara-skin"), std::string::npos);
    }
}

} // namespace
} // namespace fundara::tools
