/*
 * Loads a picture for the resource compiler, choosing the decoder by file name. A name ending in
 * exactly ".png" is decoded with the platform PNG loader and forced opaque. Any other name, ".PNG"
 * included, is read as text and parsed as a pixmap.
 */
#include "tools/resource-compiler/PictureFile.h"

#include "platform/gdi/PngFile.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fundara::tools {

namespace {

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Pixmap readPng(const std::string& path) {
    const platform::Bitmap bitmap = platform::LoadPng(path);
    Pixmap pixmap{bitmap.Width(), bitmap.Height(), {}};
    pixmap.pixels.reserve(size_t(bitmap.Width()) * size_t(bitmap.Height()));
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            pixmap.pixels.push_back(0xFF000000u | (bitmap.At(x, y) & 0x00FFFFFFu));
    return pixmap;
}

} // namespace

Pixmap ReadPicture(const std::string& path) {
    return path.ends_with(".png") ? readPng(path) : ParsePixmap(readText(path));
}

} // namespace fundara::tools
