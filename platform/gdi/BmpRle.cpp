// Run-length encoded bitmaps are a list of byte pairs. A pair (n, c) with n > 0 paints n pixels:
// of index c (8 bits), or alternately of the high and low nibble of c (4 bits). A pair (0, c) is
// an escape: 0 ends the row, 1 ends the picture, 2 moves right and up by the next two bytes, and
// c >= 3 paints the next c indices as they are, padded to an even number of bytes. Rows go from
// the bottom up. Data that paints outside the picture, or that ends before its end-of-picture escape,
// is rejected rather than clipped: a picture that does either is broken.
#include "platform/gdi/BmpRle.h"

#include "platform/gdi/BmpCodec.h"

namespace fundara::platform {

namespace {

class RleReader {
public:
    RleReader(std::span<const uint8_t> data, const BmpHeader& header, Bitmap& out)
        : data_(data), header_(header), out_(out), nibbles_(header.bitCount == 4) {}

    void Run() {
        for (;;) {
            const uint8_t count = Next();
            const uint8_t code = Next();
            if (count > 0)
                Paint(count,
                      [code, this](int i) { return nibbles_ ? (i % 2 ? code & 15 : code >> 4) : code; });
            else if (!Escape(code))
                return;
        }
    }

private:
    // Returns false at the end of the picture.
    bool Escape(uint8_t code) {
        switch (code) {
        case 0:
            x_ = 0;
            ++y_;
            return true;
        case 1:
            return false;
        case 2:
            x_ += Next();
            y_ += Next();
            return true;
        default:
            Absolute(code);
            return true;
        }
    }

    void Absolute(int count) {
        const std::size_t bytes = nibbles_ ? (std::size_t(count) + 1) / 2 : std::size_t(count);
        Need(bytes + bytes % 2);
        const uint8_t* run = data_.data() + position_;
        position_ += bytes + bytes % 2;
        Paint(count, [run, this](int i) { return nibbles_ ? (run[i / 2] >> (i % 2 ? 0 : 4)) & 15 : run[i]; });
    }

    template <typename IndexAt> void Paint(int count, IndexAt indexAt) {
        if (x_ + count > header_.width || y_ >= header_.height)
            throw BmpError("Invalid bitmap: run-length data paints outside the picture");
        Pixel* row = out_.Row(header_.height - 1 - y_);
        for (int i = 0; i < count; ++i) {
            const std::size_t index = std::size_t(indexAt(i));
            row[x_ + i] = index < header_.palette.size() ? header_.palette[index] : 0;
        }
        x_ += count;
    }

    void Need(std::size_t bytes) const {
        if (data_.size() - position_ < bytes)
            throw BmpError("Invalid bitmap: run-length data ends before the end of the picture");
    }

    uint8_t Next() {
        Need(1);
        return data_[position_++];
    }

    std::span<const uint8_t> data_;
    const BmpHeader& header_;
    Bitmap& out_;
    const bool nibbles_;
    std::size_t position_ = 0;
    int x_ = 0;
    int y_ = 0;
};

} // namespace

void DecodeBmpRle(std::span<const uint8_t> data, const BmpHeader& header, Bitmap& out) {
    RleReader(data, header, out).Run();
}

} // namespace fundara::platform
