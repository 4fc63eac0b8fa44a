#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace fundara::skin {

enum class Sk2RecordType : uint8_t { Bitmap = 0, Integer = 1, Flag = 2, String = 3 };

struct Sk2Record {
    std::string name;
    uint8_t type = 0; // an Sk2RecordType, or another value that readers skip
    std::span<const uint8_t> data;
};

// The entries of an SK2 record file, in the order its chain visits them. A chain that loops, or
// a record or data block outside the file, throws a SkinError "Failed to read skin file!".
std::vector<Sk2Record> ReadSk2Records(std::span<const uint8_t> file);

// Lays records out as an SK2 file, chain in the given order, for the authoring tool.
std::vector<uint8_t> WriteSk2Records(const std::vector<Sk2Record>& records);

} // namespace fundara::skin
