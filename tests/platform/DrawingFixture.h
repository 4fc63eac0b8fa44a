#pragma once

#include "PixelPicture.h"
#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/DeviceContext.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace fundara::platform::testing {

// A memory context drawing into a small picture; the picture is read back after the drawing.
class Canvas {
public:
    explicit Canvas(const std::vector<std::string>& rows)
        : dc_(CreateCompatibleDC(nullptr)), bitmap_(CreateBitmapFromPixels(BitmapOf(rows))) {
        previous_ = SelectObject(dc_, bitmap_);
    }
    ~Canvas() {
        SelectObject(dc_, previous_);
        DeleteDC(dc_);
        DeleteObject(bitmap_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC Dc() const { return dc_; }
    Bitmap& Pixels() const { return *GetBitmapPixels(bitmap_); }
    std::vector<std::string> Picture() const { return PictureOf(Pixels()); }

private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ previous_;
};

// One row of a drawing table: what is drawn on a start picture, and the picture expected after.
struct DrawingCase {
    std::string name;
    std::vector<std::string> start;
    std::function<void(HDC)> draw;
    std::vector<std::string> expected;
};

inline std::ostream& operator<<(std::ostream& out, const DrawingCase& drawingCase) {
    return out << drawingCase.name;
}

inline std::string CaseName(const ::testing::TestParamInfo<DrawingCase>& info) { return info.param.name; }

inline void ExpectDrawing(const DrawingCase& drawingCase) {
    Canvas canvas(drawingCase.start);
    drawingCase.draw(canvas.Dc());
    EXPECT_EQ(canvas.Picture(), drawingCase.expected);
}

} // namespace fundara::platform::testing
