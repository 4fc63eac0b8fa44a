#pragma once

#include "skin/Sk2RecordFile.h"

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

namespace fundara::skin::test {

// A folder of its own for one test, removed with everything in it afterwards.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path Write(const std::string& name, const std::vector<uint8_t>& bytes) const;

private:
    std::filesystem::path path_;
};

std::vector<uint8_t> ReadFile(const std::filesystem::path& path);

// Records and the data they point to, kept together (the deque keeps the data where it is).
struct RecordSet {
    RecordSet() = default;
    RecordSet(const RecordSet&) = delete;
    std::deque<std::vector<uint8_t>> data;
    std::vector<Sk2Record> records;
    RecordSet& Add(const std::string& name, Sk2RecordType type, std::vector<uint8_t> bytes);
    RecordSet& Integer(const std::string& name, int32_t value);
    std::vector<uint8_t> File() const { return WriteSk2Records(records); }
};

// Runs Info-ZIP's zip in the folder on the given files and returns the archive with "SK" in front.
std::vector<uint8_t> InfoZip(const ScratchFolder& folder, const std::string& options,
                             const std::vector<std::string>& files);

} // namespace fundara::skin::test
