/*
 * Checks the INI reader and writer: case-insensitive lookup of sections and entries with defaults,
 * integers in decimal, 0x and $ hex forms, writes that keep comments, order and stored names, a
 * missing file created on first write, tolerant reading of broken text, and refusal of writes that
 * would corrupt the format. Text-only cases read through FromText; the others write to a temporary
 * folder and read the file back, and CRLF input is written back with LF line ends.
 */
#include "platform/system/IniFile.h"

#include "TemporaryFolder.h"
#include "platform/Exception.h"
#include "platform/system/Files.h"

#include <cstring>
#include <gtest/gtest.h>

namespace fundara::platform {
namespace {

using fundara::testing::TemporaryFolder;

// CRLF line ends, a comment line, a quoted value, three integer forms plus a bad one, and a second
// section reusing an entry name.
const char* sample = "; field values\r\n"
                     "[Form1]\r\n"
                     "width = 2.00\r\n"
                     "Label=\"  quoted  \"\r\n"
                     "count=12\r\n"
                     "hex=0x1F\r\n"
                     "pascalHex=$ff\r\n"
                     "bad=12abc\r\n"
                     "\r\n"
                     "[Other]\r\n"
                     "width=9\r\n";

TEST(IniFile, ReadsEntriesCaseInsensitivelyWithDefaults) {
    const IniFile file = IniFile::FromText(sample);
    struct Row {
        const char* section;
        const char* entry;
        const char* expected;
    } rows[] = {
        {"Form1", "width", "2.00"},       {"FORM1", "WIDTH", "2.00"}, {"other", "Width", "9"},
        {"Form1", "label", "  quoted  "}, {"Form1", "missing", "@"},  {"Missing", "width", "@"},
    };
    // Spaces around '=' are dropped and quotes stripped, while the spaces inside the quotes are
    // kept.
    for (const Row& row : rows)
        EXPECT_EQ(file.ReadString(row.section, row.entry, "@"), row.expected)
            << row.section << "/" << row.entry;
    EXPECT_EQ(file.ReadInteger("Form1", "count", -1), 12);
    EXPECT_EQ(file.ReadInteger("Form1", "hex", -1), 31);
    EXPECT_EQ(file.ReadInteger("Form1", "pascalHex", -1), 255);
    // Trailing letters make the whole value invalid, so the default comes back.
    EXPECT_EQ(file.ReadInteger("Form1", "bad", -1), -1);
    // "2.00" is not an integer, so the default.
    EXPECT_EQ(file.ReadInteger("Form1", "width", -1), -1);
    EXPECT_TRUE(file.SectionExists("OTHER"));
    EXPECT_FALSE(file.SectionExists("Form2"));
}

TEST(IniFile, WritesKeepEverythingElseAndSurviveARoundTrip) {
    TemporaryFolder folder;
    const std::string path = folder / "fundara.ini";
    ASSERT_TRUE(
        CreateFileExclusive(path, std::span(reinterpret_cast<const uint8_t*>(sample), strlen(sample))));
    {
        // The writing object lives only in this block, so the object below reads back whatever the
        // writes left on disk.
        IniFile file(path);
        file.WriteString("form1", "WIDTH", "3.00");   // replaces in place, keeps the stored name
        file.WriteInteger("Form1", "LOOKUPCOUNT", 3); // appended to the section
        file.WriteString("New", "phi", "20.00");      // a new section at the end
    }
    const IniFile reread(path);
    EXPECT_EQ(reread.ReadString("Form1", "width", ""), "3.00");
    EXPECT_EQ(reread.ReadInteger("Form1", "lookupcount", 0), 3);
    EXPECT_EQ(reread.ReadString("new", "PHI", ""), "20.00");
    EXPECT_EQ(reread.ReadString("Other", "width", ""), "9");
    // Line ends become LF, the blank line before each section stays, the new entry goes after the
    // section's last entry ahead of that blank line, and the new section follows a blank line at
    // the end.
    EXPECT_EQ(reread.Text(),
              "; field values\n[Form1]\nWIDTH=3.00\nLabel=\"  quoted  \"\ncount=12\nhex=0x1F\n"
              "pascalHex=$ff\nbad=12abc\nLOOKUPCOUNT=3\n\n[Other]\nwidth=9\n\n[New]\nphi=20.00\n");
}

TEST(IniFile, MissingFileReadsDefaultsAndIsCreatedOnWrite) {
    TemporaryFolder folder;
    IniFile file(folder / "absent.ini");
    EXPECT_EQ(file.ReadString("a", "b", "default"), "default");
    file.WriteString("a", "b", "c");
    // The created file holds only the written section and entry.
    EXPECT_EQ(ReadFileContents(folder / "absent.ini"), "[a]\nb=c\n");
}

TEST(IniFile, BrokenTextReadsWhatItCanAndNeverFails) {
    // Text before any section, an unclosed header, a line without '=' and a repeated section name
    // all occur here.
    const IniFile file = IniFile::FromText("garbage before any section\n[unclosed\nx=1\n[ok]\n=no name\n"
                                           "y\n[ok]\nz=3\n");
    // An entry with an empty name can still be read, though writing one is refused.
    EXPECT_EQ(file.ReadString("ok", "", "@"), "no name");
    EXPECT_EQ(file.ReadString("ok", "y", "@"), "@");
    EXPECT_EQ(file.ReadString("ok", "z", "@"), "@"); // only the first section of a name counts
    // The unclosed header opens no section, so the entry after it cannot be read under that name.
    EXPECT_EQ(file.ReadString("unclosed", "x", "@"), "@");
}

TEST(IniFile, RefusesWhatWouldCorruptTheFile) {
    IniFile file = IniFile::FromText("");
    EXPECT_THROW(file.WriteString("s", "e", "two\nlines"), Exception);
    EXPECT_THROW(file.WriteString("s", "a=b", "v"), Exception);
    EXPECT_THROW(file.WriteString("s]", "e", "v"), Exception);
    // A newline in a value, '=' in an entry name, ']' in a section name or an empty entry name
    // would each read back differently, so each throws.
    EXPECT_THROW(file.WriteString("s", "", "v"), Exception);
    IniFile unwritable("/proc/fundara-none/x.ini");
    // A path that cannot be created throws on the first write.
    EXPECT_THROW(unwritable.WriteString("s", "e", "v"), Exception);
}

} // namespace
} // namespace fundara::platform
