#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fundara::skin::test {

// Reproducible data of three kinds, for round trips and for measuring.
std::vector<uint8_t> TextLike(std::size_t size, uint32_t seed = 1);
std::vector<uint8_t> BinaryLike(std::size_t size, uint32_t seed = 2);
std::vector<uint8_t> BitmapLike(std::size_t size, uint32_t seed = 3);
std::vector<uint8_t> RandomBytes(std::size_t size, uint32_t seed = 4);

} // namespace fundara::skin::test
