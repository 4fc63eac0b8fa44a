#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace fundara::skin {

enum ExtractResult { ExtractOk = 0, ExtractFailed = 1, ExtractBadPassword = 2 };

// Extracts one entry of a skin archive into `output`, kept in memory. On any result but ExtractOk
// the output is left empty.
ExtractResult ExtractSkinEntry(const std::string& archivePath, const std::string& entryName,
                               std::vector<uint8_t>& output, const std::string& password);
// The same for an archive already in memory.
ExtractResult ExtractSkinEntry(std::span<const uint8_t> archive, const std::string& entryName,
                               std::vector<uint8_t>& output, const std::string& password);

} // namespace fundara::skin
