/*
 * Writes a Bitmap to a PNG file as 8-bit RGB with no alpha, reading each pixel as a COLORREF and
 * handing libpng one row at a time. WritePng opens the file, closes it through FileCloser on every
 * path, and turns an empty picture, an unopenable file or any libpng failure into an Exception
 * naming the path.
 */
#include "platform/Exception.h"
#include "platform/host/headless/HeadlessHost.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace fundara::platform {

namespace {

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};

std::vector<png_byte> rgbRow(const Bitmap& bitmap, int y) {
    // Three bytes per pixel in R, G, B order; a 1280-pixel row takes 3840 bytes.
    std::vector<png_byte> row(size_t(bitmap.Width()) * 3);
    for (int x = 0; x < bitmap.Width(); ++x) {
        const COLORREF color = bitmap.ColorAt(x, y);
        row[size_t(x) * 3] = GetRValue(color);
        row[size_t(x) * 3 + 1] = GetGValue(color);
        row[size_t(x) * 3 + 2] = GetBValue(color);
    }
    return row;
}

// libpng reports errors by longjmp; the jump lands here and becomes an exception outside it.
bool writeRows(FILE* file, const Bitmap& bitmap) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Covers both allocation failures, because info stays null when png could not be created.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // setjmp returns 0 on the first pass; a libpng error later in this function jumps back here
    // with non-zero, and the structures are freed before reporting failure.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(bitmap.Width()), png_uint_32(bitmap.Height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::vector<png_byte> row = rgbRow(bitmap, y);
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

void WritePng(const Bitmap& bitmap, const std::string& path) {
    // PNG needs a width and height of at least one, so an empty picture is refused before the file
    // is created.
    if (bitmap.Empty())
        throw Exception("cannot write an empty picture to " + path);
    std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file || !writeRows(file.get(), bitmap))
        throw Exception("cannot write the picture " + path);
}

} // namespace fundara::platform
