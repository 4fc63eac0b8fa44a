// The message box icons, drawn here in flat colours on a transparent ground: a red disc with a
// white cross (error), a yellow triangle with a black exclamation mark (warning), and blue discs
// with a white "i" (information) or "?" (question).

#include "platform/controls/MessageBox.h"
#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/Icon.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/Raster.h"
#include "platform/gdi/Shapes.h"

#include <functional>
#include <vector>

namespace fundara::platform {

namespace {

// The key colour is the ground every painter leaves untouched; none of the five colours below
// equals it, so every pixel still holding it after painting is taken as see-through.
constexpr int iconSize = 32;
constexpr COLORREF transparentKey = 0x00FF00FF;
constexpr COLORREF red = 0x000000D0, yellow = 0x0000D8F8, blue = 0x00C06010, white = 0x00FFFFFF, black = 0;

// Each rectangle is filled through FillRect with one brush made for the call and deleted
// afterwards, so no brush outlives a painter.
void fill(HDC dc, std::vector<RECT> rects, COLORREF color) {
    HBRUSH brush = CreateSolidBrush(color);
    for (const RECT& rect : rects)
        FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

// Brush and pen share one colour, so a shape's outline and inside match; both old objects are put
// back before deleting, so the DC never keeps a deleted object selected.
void shape(HDC dc, COLORREF color, const std::function<void()>& draw) {
    HBRUSH brush = CreateSolidBrush(color);
    HPEN pen = CreatePen(PS_SOLID, 1, color);
    HGDIOBJ oldBrush = SelectObject(dc, brush), oldPen = SelectObject(dc, pen);
    draw();
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
}

void disc(HDC dc, COLORREF color) {
    // The disc is inset one pixel from each edge, spanning (1, 1) to (31, 31) of the 32-pixel
    // square.
    shape(dc, color, [dc] { Ellipse(dc, 1, 1, iconSize - 1, iconSize - 1); });
}

void drawError(HDC dc) {
    disc(dc, red);
    shape(dc, white, [dc] {
        // Two thin four-cornered bars cross at (16, 16): one runs from the top-left corner (9..11)
        // to the bottom-right one (21..23), and the other mirrors it.
        const POINT down[]{{9, 11}, {11, 9}, {23, 21}, {21, 23}};
        const POINT up[]{{21, 9}, {23, 11}, {11, 23}, {9, 21}};
        Polygon(dc, down, 4);
        Polygon(dc, up, 4);
    });
}

void drawWarning(HDC dc) {
    shape(dc, yellow, [dc] {
        // The apex is at (16, 2) and the base lies along y = 29 from x = 2 to x = 30, nearly
        // filling the square.
        const POINT triangle[]{{16, 2}, {30, 29}, {2, 29}};
        Polygon(dc, triangle, 3);
    });
    // A three-pixel-wide stem from y = 10 to 21, then a dot from y = 23 to 26, below it on the
    // same column.
    fill(dc, {{15, 10, 18, 21}, {15, 23, 18, 26}}, black);
}

void drawInformation(HDC dc) {
    disc(dc, blue);
    // The dot, the stem, a short serif on the stem's upper left and a foot bar across its bottom.
    fill(dc, {{14, 7, 18, 11}, {14, 13, 18, 25}, {12, 13, 14, 15}, {12, 23, 20, 25}}, white);
}

void drawQuestion(HDC dc) {
    disc(dc, blue);
    // The rectangles build the mark from a top bar, its right side, a step back towards the
    // centre, the stem, the dot and a hook at the upper left.
    fill(dc,
         {{11, 8, 21, 11},
          {19, 10, 22, 16},
          {15, 15, 20, 18},
          {15, 17, 18, 21},
          {15, 23, 18, 26},
          {10, 10, 13, 13}},
         white);
}

std::function<void(HDC)> painterFor(UINT icon) {
    // Only the icon bits count, so a full message box type such as MB_YESNO | MB_ICONQUESTION
    // still finds its painter.
    switch (icon & MB_ICONMASK) {
    case MB_ICONERROR:
        return drawError;
    case MB_ICONWARNING:
        return drawWarning;
    case MB_ICONINFORMATION:
        return drawInformation;
    case MB_ICONQUESTION:
        return drawQuestion;
    default:
        // An empty function, which makes CreateMessageIcon answer null.
        return nullptr;
    }
}

// The key colour becomes the mask's white (screen shows through) and black in the colour image.
HICON iconFrom(Bitmap color) {
    // The mask starts black everywhere, which keeps every pixel opaque unless the loop below finds
    // the key colour there.
    Bitmap mask(iconSize, iconSize, PixelFormat::Bits32, PixelFromColor(black));
    for (int y = 0; y < iconSize; ++y)
        for (int x = 0; x < iconSize; ++x)
            if (color.ColorAt(x, y) == transparentKey) {
                mask.SetColor(x, y, white);
                color.SetColor(x, y, black);
            }
    ICONINFO info;
    // The two handles exist only to build the icon and are deleted once CreateIconIndirect has
    // run; the caller owns only the returned icon.
    info.hbmColor = CreateBitmapFromPixels(std::move(color));
    info.hbmMask = CreateBitmapFromPixels(std::move(mask));
    HICON icon = CreateIconIndirect(&info);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return icon;
}

} // namespace

HICON CreateMessageIcon(UINT icon) {
    const std::function<void(HDC)> paint = painterFor(icon);
    if (!paint)
        return nullptr;
    // The canvas is filled with the key colour first, so iconFrom can tell which pixels the
    // painter did not touch.
    HBITMAP canvas = CreateBitmapFromPixels(
        Bitmap(iconSize, iconSize, PixelFormat::Bits32, PixelFromColor(transparentKey)));
    HDC dc = CreateCompatibleDC(nullptr);
    // The canvas is selected into a memory DC so the painters' GDI calls land in it; the old
    // object goes back in before the DC is deleted.
    HGDIOBJ old = SelectObject(dc, canvas);
    paint(dc);
    SelectObject(dc, old);
    DeleteDC(dc);
    // The pixels are copied out by value before the canvas handle is deleted, because
    // GetBitmapPixels answers a pointer into that handle's object.
    const Bitmap pixels = *GetBitmapPixels(canvas);
    DeleteObject(canvas);
    return iconFrom(pixels);
}

} // namespace fundara::platform
