// fundara-sketch: draws the main window's footing sketch with the program's own raster and writes
// it as a PNG picture, which fundara-rc then compiles into the program as the resource "FOOTING".
// Usage: fundara-sketch OUTPUT.png
#include "tools/sketch/FootingSketch.h"

#include <exception>
#include <iostream>

namespace {

using namespace fundara::platform;

Bitmap drawSketch() {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateBitmapFromPixels(
        Bitmap(fundara::tools::kFootingSketchWidth, fundara::tools::kFootingSketchHeight));
    HGDIOBJ previous = SelectObject(dc, bitmap);
    fundara::tools::DrawFootingSketch(dc);
    SelectObject(dc, previous);
    Bitmap pixels = *GetBitmapPixels(bitmap);
    DeleteDC(dc);
    DeleteObject(bitmap);
    return pixels;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fundara-sketch OUTPUT.png\n";
        return 2;
    }
    try {
        SavePng(drawSketch(), argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "fundara-sketch: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
