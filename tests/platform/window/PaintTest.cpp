/*
 * Checks painting and regions on the emulated desktop. The Painting fixture logs the "Top" and
 * "Kid" classes and answers each child's WM_PAINT with BeginPaint/EndPaint, recording the window
 * and its rcPaint in `painted`. Build creates a bordered parent with two overlapping children,
 * pumps and clears every log, so a test sees only what it causes. The RegionApi tests compare
 * handle-based region calls with the Region value type.
 */
#include "platform/paint/PaintTarget.h"
#include "tests/platform/window/Desktop.h"

namespace fundara::platform::testing {
namespace {

using E = Expected;

// Unions the rectangles one by one, starting from an empty region; an empty list gives an empty
// region.
Region regionOf(std::initializer_list<RECT> rects) {
    Region region;
    for (const RECT& r : rects)
        region = region.Union(Region(r));
    return region;
}

// GetUpdateRgn needs an existing region handle to fill, so an empty one is made first and deleted
// once it has been copied into a Region, leaving no handle behind per call.
Region updateOf(HWND hwnd) {
    const HRGN handle = CreateRectRgn(0, 0, 0, 0);
    GetUpdateRgn(hwnd, handle, FALSE);
    Region region = *RegionFromHandle(handle);
    DeleteObject(handle);
    return region;
}

class Painting : public Desktop {
protected:
    Painting() {
        RegisterLogged("Top", top);
        RegisterLogged("Kid", kid);
        // Only WM_PAINT is answered here; EndPaint validates what BeginPaint reported, so a paint
        // recorded in `painted` leaves no update area behind.
        kid.SetAnswer([this](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (m != WM_PAINT)
                return std::nullopt;
            PAINTSTRUCT paint;
            BeginPaint(h, &paint);
            painted.push_back({h, paint.rcPaint});
            EndPaint(h, &paint);
            return 0;
        });
    }
    // A parent with a one-pixel border and two overlapping children; `upper` lies above `lower`.
    void Build(DWORD parentStyle, DWORD lowerStyle) {
        // Children are placed in the parent's client coordinates: upper covers 10..110 and lower
        // 60..160, so they share the square 60..110.
        parent = CreateTopLevel("Top", {50, 40, 350, 280}, WS_POPUP | WS_BORDER | WS_VISIBLE | parentStyle);
        upper = CreateChild("Kid", parent, {10, 10, 110, 110}, 1);
        lower = CreateChild("Kid", parent, {60, 60, 160, 160}, 2, WS_CHILD | WS_VISIBLE | lowerStyle);
        Pump();
        // Clearing after the pump drops the paints caused by creation and showing.
        painted.clear();
        top.Clear();
        kid.Clear();
    }
    // One recorded paint: the window and its rcPaint in that window's client coordinates.
    struct Painted {
        HWND hwnd;
        RECT rcPaint;
        bool operator==(const Painted&) const = default;
    };
    MessageLog top, kid;
    HWND parent = nullptr, upper = nullptr, lower = nullptr;
    std::vector<Painted> painted;
};

// The expected update regions are in each child's own client coordinates.
struct InvalidationCase {
    const char* what;
    DWORD parentStyle;
    DWORD lowerStyle;
    Region upperUpdate;
    Region lowerUpdate;
};

// The area 0..200 covers both children. Lower's update loses the 50 x 50 corner under upper only
// when lower clips siblings, and a parent with WS_CLIPCHILDREN passes nothing to either child; the
// parent's own update is the whole area in every case.
TEST_F(Painting, InvalidatingTheParentSharesTheAreaWithOverlappingChildren) {
    const RECT whole{0, 0, 100, 100};
    const std::vector<InvalidationCase> cases{
        {"siblings clipped", 0, WS_CLIPSIBLINGS, Region(whole),
         regionOf({{50, 0, 100, 50}, {0, 50, 100, 100}})},
        {"siblings not clipped", 0, 0, Region(whole), Region(whole)},
        {"parent clips its children", WS_CLIPCHILDREN, WS_CLIPSIBLINGS, Region(), Region()},
    };
    for (const InvalidationCase& c : cases) {
        SCOPED_TRACE(c.what);
        Build(c.parentStyle, c.lowerStyle);
        const RECT area{0, 0, 200, 200};
        InvalidateRect(parent, &area, TRUE);
        EXPECT_EQ(updateOf(parent), Region(area));
        EXPECT_EQ(updateOf(upper), c.upperUpdate);
        EXPECT_EQ(updateOf(lower), c.lowerUpdate);
        // Each case builds a fresh parent, so the old one is destroyed.
        DestroyWindow(parent);
    }
}

// WM_PAINT is handled only after the posted WM_USER, and the parent before its children. The
// parent area 100..150 becomes 90..100 in upper and 40..90 in lower.
TEST_F(Painting, InvalidWindowsArePaintedParentsFirstWhenTheQueueIsEmpty) {
    Build(0, WS_CLIPSIBLINGS);
    const RECT area{100, 100, 150, 150};
    InvalidateRect(parent, &area, TRUE);
    PostMessage(parent, WM_USER, 0, 0);
    Pump();
    EXPECT_SEQUENCE(top, E::Posted(WM_USER), E::Posted(WM_PAINT), E::Sent(WM_ERASEBKGND));
    EXPECT_SEQUENCE(kid, E::Posted(WM_PAINT).On(upper), E::Sent(WM_ERASEBKGND).On(upper),
                    E::Posted(WM_PAINT).On(lower), E::Sent(WM_NCPAINT).On(lower).Optional(),
                    E::Sent(WM_ERASEBKGND).On(lower));
    EXPECT_EQ(painted, (std::vector<Painted>{{upper, {90, 90, 100, 100}}, {lower, {40, 40, 90, 90}}}));
    RECT rect;
    EXPECT_FALSE(GetUpdateRect(lower, &rect, FALSE));
}

// The parent starts hidden, so the child is painted only once the parent is shown.
TEST_F(Painting, ShowingAParentPaintsTheChildrenItClipsOut) {
    parent = CreateTopLevel("Top", {50, 40, 350, 280}, WS_POPUP | WS_CLIPCHILDREN);
    upper = CreateChild("Kid", parent, {10, 10, 110, 110}, 1);
    Pump();
    EXPECT_TRUE(painted.empty()) << "nothing paints while hidden";
    ShowWindow(parent, SW_SHOW);
    Pump();
    EXPECT_EQ(painted, (std::vector<Painted>{{upper, {0, 0, 100, 100}}}));
}

// The whole client 0..100 is invalidated and its left half validated, leaving 50..100.
// UpdateWindow sends WM_PAINT directly instead of posting it, and afterwards no WM_PAINT remains
// queued.
TEST_F(Painting, ValidatingAndUpdatingAWindow) {
    Build(0, 0);
    InvalidateRect(upper, nullptr, FALSE);
    const RECT left{0, 0, 50, 100};
    ValidateRect(upper, &left);
    EXPECT_EQ(updateOf(upper), Region(RECT{50, 0, 100, 100}));
    kid.Clear();
    UpdateWindow(upper);
    EXPECT_SEQUENCE(kid, E::Sent(WM_PAINT).On(upper));
    EXPECT_EQ(painted, (std::vector<Painted>{{upper, {50, 0, 100, 100}}}));
    MSG msg;
    EXPECT_FALSE(PeekMessage(&msg, nullptr, WM_PAINT, WM_PAINT, PM_NOREMOVE));
}

// The origin is lower's client corner on the top-level surface: the 1-pixel border plus 60 gives
// 61. Its clip loses upper's overlap (upper spans 11..111). The parent's clip excludes its
// children and its border; once upper is hidden, lower gets its full rectangle and upper an empty
// clip.
TEST_F(Painting, AChildPaintsIntoItsTopLevelSurfaceThroughItsVisibleRegion) {
    Build(WS_CLIPCHILDREN, WS_CLIPSIBLINGS);
    const PaintTarget lowerTarget = WindowPaintTarget(lower, PaintArea::Client);
    EXPECT_EQ(lowerTarget.origin, (POINT{61, 61}));
    EXPECT_EQ(lowerTarget.clip, regionOf({{111, 61, 161, 111}, {61, 111, 161, 161}}));
    const PaintTarget parentTarget = WindowPaintTarget(parent, PaintArea::Client);
    EXPECT_FALSE(parentTarget.clip.Contains(21, 21));
    EXPECT_FALSE(parentTarget.clip.Contains(0, 0));
    EXPECT_TRUE(parentTarget.clip.Contains(200, 200));
    ShowWindow(upper, SW_HIDE);
    EXPECT_EQ(WindowPaintTarget(lower, PaintArea::Client).clip, Region(RECT{61, 61, 161, 161}));
    EXPECT_TRUE(WindowPaintTarget(upper, PaintArea::Client).clip.IsEmpty());
}

// Children paint into their top-level's surface; the count rises once for a pump that painted and
// stays the same for a pump with nothing to paint.
TEST_F(Painting, PaintedSurfacesGoToTheHostWhenPaintingIsDone) {
    Build(0, 0);
    const int before = host.SurfaceOf(parent)->presents;
    InvalidateRect(upper, nullptr, TRUE);
    Pump();
    EXPECT_EQ(host.SurfaceOf(parent)->presents, before + 1);
    Pump();
    EXPECT_EQ(host.SurfaceOf(parent)->presents, before + 1);
}

struct Combination {
    int mode;
    int kind;
    Region expected;
};

// The second region is given with reversed corners, yet every expected result treats it as b.
// RGN_COPY ignores it.
TEST(RegionApi, CombiningRegionsByHandle) {
    const RECT a{0, 0, 20, 20}, b{10, 10, 30, 30};
    const std::vector<Combination> cases{
        {RGN_AND, SIMPLEREGION, Region(RECT{10, 10, 20, 20})},
        {RGN_OR, COMPLEXREGION, regionOf({a, b})},
        {RGN_DIFF, COMPLEXREGION, Region(a).Subtract(Region(b))},
        {RGN_XOR, COMPLEXREGION, regionOf({a, b}).Subtract(Region(RECT{10, 10, 20, 20}))},
        {RGN_COPY, SIMPLEREGION, Region(a)},
    };
    for (const Combination& c : cases) {
        const HRGN first = CreateRectRgnIndirect(&a), second = CreateRectRgn(30, 30, 10, 10),
                   result = CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(CombineRgn(result, first, second, c.mode), c.kind) << c.mode;
        EXPECT_EQ(*RegionFromHandle(result), c.expected) << c.mode;
        for (HRGN h : {first, second, result})
            EXPECT_TRUE(DeleteObject(h));
    }
}

// A region's right and bottom edges are exclusive, so (15, 3) and a rectangle that only touches x
// 15 lie outside. After deletion the handle is stale: a second delete fails and every query
// reports nothing or ERROR.
TEST(RegionApi, QueriesOffsetsAndStaleHandles) {
    const HRGN region = CreateRectRgn(0, 0, 10, 10);
    EXPECT_EQ(OffsetRgn(region, 5, 3), SIMPLEREGION);
    RECT box;
    EXPECT_EQ(GetRgnBox(region, &box), SIMPLEREGION);
    EXPECT_EQ(box, (RECT{5, 3, 15, 13}));
    EXPECT_TRUE(PtInRegion(region, 5, 3));
    EXPECT_FALSE(PtInRegion(region, 15, 3));
    const RECT touching{15, 0, 20, 5}, overlapping{14, 12, 20, 20};
    EXPECT_FALSE(RectInRegion(region, &touching));
    EXPECT_TRUE(RectInRegion(region, &overlapping));
    const HRGN same = CreateRectRgn(5, 3, 15, 13);
    EXPECT_TRUE(EqualRgn(region, same));
    EXPECT_TRUE(DeleteObject(region));
    EXPECT_FALSE(DeleteObject(region));
    EXPECT_FALSE(PtInRegion(region, 6, 4));
    EXPECT_EQ(CombineRgn(same, region, same, RGN_OR), ERROR);
    EXPECT_FALSE(EqualRgn(region, same));
    DeleteObject(same);
}

// A skinned frame builds its outline from one-pixel-high runs; both ways give the same region.
TEST(RegionApi, AnOutlineBuiltRowByRowFromRuns) {
    // Rows 0..4 are inset by 5, 4, 3, 2 and 1 pixels, and rows 5..576 are full width. That gives
    // five single-row bands plus one band that merges all the full rows, hence corner + 1.
    const int width = 600, height = 577, corner = 5;
    const HRGN combined = CreateRectRgn(0, 0, 0, 0);
    RegionBuilder builder;
    for (int y = 0; y < height; ++y) {
        const int inset = y < corner ? corner - y : 0;
        const HRGN row = CreateRectRgn(inset, y, width - inset, y + 1);
        CombineRgn(combined, combined, row, RGN_OR);
        DeleteObject(row);
        builder.AddRun(y, inset, width - inset);
    }
    const Region built = builder.Finish();
    EXPECT_EQ(*RegionFromHandle(combined), built);
    EXPECT_EQ(built.Bands().size(), size_t(corner) + 1);
    EXPECT_FALSE(PtInRegion(combined, 0, 0));
    EXPECT_TRUE(PtInRegion(combined, 0, corner));
    DeleteObject(combined);
}

} // namespace
} // namespace fundara::platform::testing
