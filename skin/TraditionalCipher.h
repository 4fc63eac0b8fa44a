#pragma once

#include <cstdint>
#include <string_view>

namespace fundara::skin {

// The traditional PKWARE encryption of ZIP entries: three 32-bit keys, started from fixed values
// and stirred by every password byte and then by every plain byte. Each byte is combined with a
// key stream byte drawn from the third key.
class TraditionalCipher {
public:
    explicit TraditionalCipher(std::string_view password);

    uint8_t Decrypt(uint8_t cipher) {
        const uint8_t plain = uint8_t(cipher ^ StreamByte());
        Update(plain);
        return plain;
    }
    uint8_t Encrypt(uint8_t plain) {
        const uint8_t cipher = uint8_t(plain ^ StreamByte());
        Update(plain);
        return cipher;
    }

private:
    uint8_t StreamByte() const {
        const uint32_t temp = (keys_[2] | 2u) & 0xFFFFu;
        return uint8_t((temp * (temp ^ 1u)) >> 8);
    }
    void Update(uint8_t plain);

    uint32_t keys_[3] = {0x12345678u, 0x23456789u, 0x34567890u};
};

// The CRC-32 of ZIP files (polynomial 0xEDB88320), one byte at a time.
uint32_t Crc32Update(uint32_t crc, uint8_t byte);

} // namespace fundara::skin
