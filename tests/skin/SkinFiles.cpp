/*
 * Test helpers for skin archives. They give each test its own temporary folder, read and write
 * whole files, collect SK2 records with the bytes they refer to, and run Info-ZIP's zip through
 * the shell. A ScratchFolder lives as long as its owner and takes its files with it when
 * destroyed.
 */
#include "SkinFiles.h"

#include "platform/LittleEndian.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

namespace fundara::skin::test {

ScratchFolder::ScratchFolder() {
    // The process id and a shared counter keep names apart both across test processes and within
    // one.
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("fundara-skin-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    std::filesystem::remove_all(path_);
}

std::filesystem::path ScratchFolder::Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    const auto path = path_ / name;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
}

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

RecordSet& RecordSet::Add(const std::string& name, Sk2RecordType type, std::vector<uint8_t> bytes) {
    data.push_back(std::move(bytes));
    // The bytes go into the deque first, so the record can refer to their final place.
    records.push_back({name, uint8_t(type), data.back()});
    return *this;
}

RecordSet& RecordSet::Integer(const std::string& name, int32_t value) {
    std::vector<uint8_t> bytes(4);
    // Stored low byte first; negative values keep their two's complement bits.
    platform::StoreU32(bytes.data(), uint32_t(value));
    return Add(name, Sk2RecordType::Integer, std::move(bytes));
}

std::vector<uint8_t> InfoZip(const ScratchFolder& folder, const std::string& options,
                             const std::vector<std::string>& files) {
    // File names are single-quoted. The options are not quoted, so one string can carry several
    // flags.
    std::string command = "cd '" + folder.Path().string() + "' && zip -q " + options + " archive.zip";
    for (const std::string& file : files)
        command += " '" + file + "'";
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("zip failed: " + command);
    auto archive = ReadFile(folder.Path() / "archive.zip");
    // Removed so the next call starts a new archive instead of adding to this one.
    std::filesystem::remove(folder.Path() / "archive.zip");
    // Overwrites the "PK" of the first local header with "SK".
    archive.at(0) = 'S';
    archive.at(1) = 'K';
    return archive;
}

} // namespace fundara::skin::test
