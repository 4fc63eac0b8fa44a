/*
 * Converts between a parsed skin and a folder an author can edit, made of BMP files and a skin.ini
 * text file. UnpackSkin writes one 24-bit BMP for each bitmap key that lookups resolve to, then
 * writes four ini sections from the reader's integer, flag and string lines. PackSkin goes the
 * other way. FolderReader turns each key=value line of skin.ini into a typed record and keeps the
 * record's bytes in a deque. WriteSk2Records then serializes those records while the reader still
 * owns the bytes.
 */
#include "SkinFolder.h"

#include "platform/LittleEndian.h"
#include "platform/gdi/BmpCodec.h"
#include "skin/Sk2RecordFile.h"

#include <charconv>
#include <deque>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace fundara::tools {

namespace {

using skin::Sk2RecordType;

// The check after write also catches a failed open, because writing to a stream that is already
// bad leaves it bad.
void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

// The header is written even for an empty list, so the ini always holds all four sections.
void WriteSection(std::ostream& ini, const char* name, const std::vector<std::string>& lines) {
    ini << "[" << name << "]\n";
    for (const std::string& line : lines)
        ini << line << "\n";
}

// The records of skin.ini and the bitmap files it names, in the order they are listed.
class FolderReader {
public:
    explicit FolderReader(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Records come out in file order. A header must match exactly: "[Bitmaps] " with a trailing
    // space is no known section. A key line before any header has an empty section and throws in
    // Add.
    std::vector<skin::Sk2Record> Read() {
        std::ifstream ini(folder_ / "skin.ini");
        if (!ini)
            throw std::runtime_error("no skin.ini in " + folder_.string());
        std::string section;
        for (std::string line; std::getline(ini, line);) {
            if (line.empty())
                continue;
            if (line.front() == '[')
                section = line;
            else
                Add(section, line);
        }
        // The returned records point into data_, so they stay valid only while this reader lives.
        // PackSkin keeps the reader alive until WriteSk2Records returns.
        return records_;
    }

private:
    void Add(const std::string& section, const std::string& line) {
        // The split is at the first '=', so a value may hold '='. For example, "TITLE=a=b" stores
        // key TITLE with the bytes of "a=b".
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            throw std::runtime_error("skin.ini: no '=' in \"" + line + "\"");
        const std::string key = line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
        // Bitmap values are paths relative to the folder. Integers become 4 little-endian bytes
        // and flags become 1 byte, so a flag of 300 (0x12C) stores only 0x2C.
        if (section == "[Bitmaps]")
            Push(key, Sk2RecordType::Bitmap, ReadBitmapFile(folder_ / value));
        else if (section == "[Integers]")
            Push(key, Sk2RecordType::Integer, LittleEndian(Number(line, value), 4));
        else if (section == "[Flags]")
            Push(key, Sk2RecordType::Flag, LittleEndian(Number(line, value), 1));
        else if (section == "[Strings]")
            Push(key, Sk2RecordType::String, std::vector<uint8_t>(value.begin(), value.end()));
        else
            throw std::runtime_error("skin.ini: \"" + line + "\" is in no known section");
    }

    // The file's bytes are stored unchanged and the decoded result is not kept. A missing file is
    // not checked here and yields an empty vector, which then goes to DecodeBmp.
    static std::vector<uint8_t> ReadBitmapFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        platform::DecodeBmp(bytes); // refuse what the program could not read
        return bytes;
    }

    // The value is read as base 10 with an optional minus sign. The whole text must be consumed,
    // so "12 ", "+5" or a value outside int64 throws.
    static int64_t Number(const std::string& line, const std::string& text) {
        int64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size())
            throw std::runtime_error("skin.ini: \"" + line + "\" holds no number");
        return value;
    }

    // Produces two's-complement bytes, least significant first: -1 with size 4 gives FF FF FF FF,
    // and 258 gives 02 01 00 00.
    static std::vector<uint8_t> LittleEndian(int64_t value, std::size_t size) {
        std::vector<uint8_t> bytes(size);
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = uint8_t(uint64_t(value) >> (8 * i));
        return bytes;
    }

    // push_back on a deque never moves the existing elements, so the records pushed earlier keep
    // valid references into data_.
    void Push(const std::string& key, Sk2RecordType type, std::vector<uint8_t> bytes) {
        data_.push_back(std::move(bytes));
        records_.push_back({key, uint8_t(type), data_.back()});
    }

    std::filesystem::path folder_;
    std::deque<std::vector<uint8_t>> data_; // stays where it is while records point into it
    std::vector<skin::Sk2Record> records_;
};

} // namespace

// For a key stored more than once, only the record that FindBitmap returns gets a file and an ini
// line. Each bitmap is encoded as 24-bit whatever its format. The other sections are copied as the
// reader holds them, already in KEY=value form.
void UnpackSkin(const skin::Tsk2SkinFileReader& reader, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::vector<std::string> bitmapLines;
    for (const auto& [key, bitmap] : reader.Bitmaps()) {
        if (reader.FindBitmap(key) != bitmap.get())
            continue; // a later record of a key the program never finds
        WriteBytes(folder / (key + ".bmp"), platform::EncodeBmp24(*bitmap));
        bitmapLines.push_back(key + "=" + key + ".bmp");
    }
    // A write failure in any of the four sections leaves the stream bad and is reported once,
    // after all of them.
    std::ofstream ini(folder / "skin.ini");
    WriteSection(ini, "Bitmaps", bitmapLines);
    WriteSection(ini, "Integers", reader.Integers());
    WriteSection(ini, "Flags", reader.Flags());
    WriteSection(ini, "Strings", reader.Strings());
    if (!ini)
        throw std::runtime_error("cannot write " + (folder / "skin.ini").string());
}

std::vector<uint8_t> PackSkin(const std::filesystem::path& folder) {
    FolderReader reader(folder);
    const auto records = reader.Read();
    return skin::WriteSk2Records(records);
}

} // namespace fundara::tools
