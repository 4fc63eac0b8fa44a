/*
 * Reference Deflate helpers built on zlib, all working on raw streams with no zlib or gzip wrapper
 * because they pass -15 as the window bits. ZlibDeflate compresses in one call. ZlibDeflateMixed
 * changes level and strategy between five slices of the input. ZlibInflate decompresses in fixed
 * chunks and gives nullopt unless it reaches the end of the stream.
 */
#include "Zlib.h"

#include <iterator>
#include <stdexcept>
#include <utility>
#include <zlib.h>

namespace fundara::skin::test {

std::vector<uint8_t> ZlibDeflate(const std::vector<uint8_t>& data, int level, int strategy) {
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, -15, 8, strategy) != Z_OK)
        throw std::runtime_error("deflateInit2 failed");
    // deflateBound gives the largest possible output for this input, so one Z_FINISH call can
    // complete, and any result other than Z_STREAM_END is thrown as an error.
    std::vector<uint8_t> out(deflateBound(&stream, uLong(data.size())));
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = uInt(data.size());
    stream.next_out = out.data();
    stream.avail_out = uInt(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw std::runtime_error("deflate did not finish");
    return out;
}

std::vector<uint8_t> ZlibDeflateMixed(const std::vector<uint8_t>& data) {
    const std::pair<int, int> parts[] = {
        {6, Z_DEFAULT_STRATEGY}, {0, Z_DEFAULT_STRATEGY}, {6, Z_FIXED}, {9, Z_HUFFMAN_ONLY}, {1, Z_RLE}};
    z_stream stream{};
    if (deflateInit2(&stream, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2 failed");
    // Five slices, each ending in a full flush, add block overhead that one bound does not cover,
    // so the buffer is twice the bound plus a margin.
    std::vector<uint8_t> out(2 * deflateBound(&stream, uLong(data.size())) + 1024);
    stream.next_out = out.data();
    stream.avail_out = uInt(out.size());
    // The data is cut into equal slices, and the last takes the remainder as well. For 100003
    // bytes the slices are 20000 bytes each, and the last is 20003.
    const std::size_t piece = data.size() / std::size(parts);
    for (std::size_t i = 0; i < std::size(parts); ++i) {
        // Level 0 gives stored blocks, Z_FIXED gives fixed-Huffman blocks, and the other settings
        // give dynamic ones.
        if (deflateParams(&stream, parts[i].first, parts[i].second) != Z_OK)
            throw std::runtime_error("deflateParams failed");
        stream.next_in = const_cast<Bytef*>(data.data() + i * piece);
        stream.avail_in = uInt(i + 1 == std::size(parts) ? data.size() - i * piece : piece);
        // Z_FULL_FLUSH ends each slice on a byte boundary, so the next parameters start a new
        // block. Only the last slice finishes the stream.
        if (deflate(&stream, i + 1 == std::size(parts) ? Z_FINISH : Z_FULL_FLUSH) == Z_STREAM_ERROR)
            throw std::runtime_error("deflate failed");
    }
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

std::optional<std::vector<uint8_t>> ZlibInflate(const std::vector<uint8_t>& input) {
    z_stream stream{};
    if (inflateInit2(&stream, -15) != Z_OK)
        throw std::runtime_error("inflateInit2 failed");
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = uInt(input.size());
    std::vector<uint8_t> out;
    int result = Z_OK;
    // inflate returns Z_OK while it makes progress. Z_STREAM_END, an error, or running out of
    // input ends the loop, and only Z_STREAM_END counts as success.
    while (result == Z_OK) {
        uint8_t chunk[16384];
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        result = inflate(&stream, Z_NO_FLUSH);
        // Keeps the bytes this call produced, including those from the call that ended the loop.
        out.insert(out.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
    }
    inflateEnd(&stream);
    if (result != Z_STREAM_END)
        return std::nullopt;
    return out;
}

} // namespace fundara::skin::test
