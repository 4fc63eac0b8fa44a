/*
 * Writes bitmaps to and reads them from 8-bit RGB PNG files with libpng. SavePng first turns each
 * row into RGB bytes and has writeRows emit them; LoadPng has readRows decode the whole picture
 * into 8-bit RGB and then copies the bytes into a Bitmap. libpng failures come back as a long jump
 * to the setjmp in those two helpers, and their callers turn a false answer into an Exception
 * naming the file.
 */
#include "platform/gdi/PngFile.h"

#include "platform/Exception.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace fundara::platform {

namespace {

// The file closes when its owner goes out of scope, also when an exception leaves SavePng or
// LoadPng.
struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// Failure throws, so callers never get a null file.
File open(const std::string& path, const char* mode) {
    File file(std::fopen(path.c_str(), mode));
    if (!file)
        throw Exception("The picture file \"" + path + "\" could not be opened.");
    return file;
}

// Three bytes per pixel in red, green, blue order; anything beyond the colour is not written.
std::vector<png_byte> rgbRow(const Bitmap& bitmap, int y) {
    std::vector<png_byte> row;
    row.reserve(size_t(bitmap.Width()) * 3);
    for (int x = 0; x < bitmap.Width(); ++x) {
        const COLORREF c = bitmap.ColorAt(x, y);
        row.insert(row.end(), {GetRValue(c), GetGValue(c), GetBValue(c)});
    }
    return row;
}

// The messages are dropped: the exception thrown afterwards says what failed and where.
void quietError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
// Warnings are ignored and decoding goes on.
void quietWarning(png_structp, png_const_charp) {}

// libpng reports errors by a long jump back into these two functions, which hold nothing that
// needs unwinding; they answer false when it did.
bool writeRows(png_structp png, png_infop info, FILE* file, int width, int height, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_rows(png, info, rows);
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    return true;
}

bool readRows(png_structp png, png_infop info, FILE* file) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_init_io(png, file);
    // Strip-16, packing, expand, grey-to-RGB and strip-alpha reduce every PNG kind to three 8-bit
    // bytes per pixel, which the copy loop in LoadPng indexes as 3 * x.
    png_read_png(png, info,
                 PNG_TRANSFORM_STRIP_16 | PNG_TRANSFORM_PACKING | PNG_TRANSFORM_EXPAND | PNG_TRANSFORM_GRAY_TO_RGB |
                     PNG_TRANSFORM_STRIP_ALPHA,
                 nullptr);
    return true;
}

} // namespace

void SavePng(const Bitmap& bitmap, const std::string& path) {
    File file = open(path, "wb");
    // The byte rows must stay alive until png_write_png has read them through the pointer list.
    std::vector<std::vector<png_byte>> rows;
    std::vector<png_bytep> pointers;
    for (int y = 0; y < bitmap.Height(); ++y)
        rows.push_back(rgbRow(bitmap, y));
    for (auto& row : rows)
        pointers.push_back(row.data());
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, quietError, quietWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A failed creation of either libpng structure leaves written false without calling writeRows.
    const bool written = info && writeRows(png, info, file.get(), bitmap.Width(), bitmap.Height(), pointers.data());
    png_destroy_write_struct(&png, &info);
    // Flushing makes a write error of buffered data show up here, while the path is still at hand
    // for the message.
    if (!written || std::fflush(file.get()) != 0)
        throw Exception("The picture file \"" + path + "\" could not be written.");
}

Bitmap LoadPng(const std::string& path) {
    File file = open(path, "rb");
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, quietError, quietWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // The bitmap stays empty when decoding fails, so the one Empty check below covers both a
    // failed read and a picture of no pixels.
    Bitmap bitmap;
    if (info && readRows(png, info, file.get())) {
        bitmap.SetSize(int(png_get_image_width(png, info)), int(png_get_image_height(png, info)));
        png_bytepp rows = png_get_rows(png, info);
        for (int y = 0; y < bitmap.Height(); ++y)
            for (int x = 0; x < bitmap.Width(); ++x)
                bitmap.SetColor(x, y, RGB(rows[y][3 * x], rows[y][3 * x + 1], rows[y][3 * x + 2]));
    }
    png_destroy_read_struct(&png, &info, nullptr);
    if (bitmap.Empty())
        throw Exception("The picture file \"" + path + "\" is not a readable PNG picture.");
    return bitmap;
}

} // namespace fundara::platform
