/*
 * Measures and paints the entries the framework draws itself, in the platform menu's font and
 * colours. Each row has a gutter on the left for the item's picture or check mark, then the
 * caption, then a right-aligned shortcut, with room left for a submenu arrow. Measuring and
 * drawing use the same gutter and font, so the painted rows fit the sizes reported.
 */
#include "framework/menus/MenuItemLook.h"

#include "framework/graphics/TBitmap.h"
#include "framework/graphics/TCanvas.h"
#include "framework/graphics/TImageList.h"
#include "framework/menus/TMenu.h"
#include "platform/Gdi.h"
#include "platform/controls/OwnerDraw.h"
#include "platform/gdi/SystemParameters.h"

#include <algorithm>

namespace fundara::framework {

using namespace platform;

namespace {

constexpr int minimumGutter = MenuGutter;
constexpr int pictureAir = 3;
constexpr int arrowRoom = MenuArrowRoom;
constexpr int shortcutGap = MenuShortcutGap;
constexpr int rowAir = MenuRowAir;
constexpr int separatorHeight = MenuSeparatorHeight;
// An item's own bitmap is always drawn stretched to this square.
constexpr int bitmapSize = 16;

// The menu's image list is used only when the item's ImageIndex lies in [0, Count). Otherwise the
// item falls back to its own bitmap or to a check mark.
const TImageList* usableImages(const TMenuItem& item) {
    const TMenu* menu = item.GetParentMenu();
    const TImageList* images = menu ? menu->Images() : nullptr;
    return images && item.ImageIndex() >= 0 && item.ImageIndex() < images->Count() ? images : nullptr;
}

// When the menu has an image list, every item is sized for it, even one with no valid index, so
// all rows of the menu share one gutter width. Without a list, only an item with a non-empty
// bitmap gets 16×16.
SIZE pictureSize(const TMenuItem& item) {
    const TMenu* menu = item.GetParentMenu();
    if (const TImageList* images = menu ? menu->Images() : nullptr)
        return {images->Width(), images->Height()};
    return item.HasBitmap() ? SIZE{bitmapSize, bitmapSize} : SIZE{};
}

int gutterOf(const TMenuItem& item) {
    // For 16-pixel images the gutter is 16 + 2 × 3 = 22, unless MenuGutter is wider.
    return std::max(minimumGutter, int(pictureSize(item).cx) + 2 * pictureAir);
}

std::pair<std::string, std::string> captionAndShortcut(const TMenuItem& item) {
    return {item.Caption(), ShortCutToText(TShortCut(item.ShortCut()))};
}

void drawPicture(TMenuItem& item, TCanvas& canvas, const RECT& rect, bool enabled) {
    const SIZE size = pictureSize(item);
    // The picture is centred horizontally in the gutter and vertically in the row.
    const int x = rect.left + (gutterOf(item) - size.cx) / 2, y = rect.top + (rect.Height() - size.cy) / 2;
    const bool framed = item.Checked();
    // A checked item that shows a picture gets a sunken frame 2 pixels outside it in place of a
    // check mark.
    if (framed && (usableImages(item) || item.HasBitmap())) {
        RECT frame{x - 2, y - 2, x + size.cx + 2, y + size.cy + 2};
        DrawEdge(canvas.Handle(), &frame, BDR_SUNKENOUTER, BF_RECT);
    }
    if (const TImageList* images = usableImages(item))
        images->Draw(canvas, x, y, item.ImageIndex(), enabled);
    else if (item.HasBitmap())
        canvas.StretchDraw({x, y, x + bitmapSize, y + bitmapSize}, *item.Bitmap());
    else if (item.Checked())
        DrawMenuCheck(canvas.Handle(), rect.left + 6, rect.top + rect.Height() / 2);
}

} // namespace

void UseMenuFont(TFont& font) {
    NONCLIENTMETRICS metrics;
    // Reads the system's non-client metrics to get its menu font, and copies the face and height
    // into the font.
    SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    font.SetName(metrics.lfMenuFont.lfFaceName);
    font.SetHeight(metrics.lfMenuFont.lfHeight);
}

SIZE MeasureMenuItemLook(TMenuItem& item, TCanvas& canvas) {
    if (item.IsLine())
        return {0, separatorHeight};
    UseMenuFont(*canvas.Font());
    const auto [caption, shortcut] = captionAndShortcut(item);
    RECT text{};
    canvas.DrawText(caption, text, DT_SINGLELINE | DT_CALCRECT);
    // The gap before the shortcut is added only when the shortcut has text.
    const int shortcutWidth = shortcut.empty() ? 0 : shortcutGap + canvas.TextWidth(shortcut);
    // The row is the taller of text plus air and picture plus margins: 15-pixel text with 16-pixel
    // images gives max(15 + MenuRowAir, 22).
    const int height = std::max(int(text.Height()) + rowAir, int(pictureSize(item).cy) + 2 * pictureAir);
    return {gutterOf(item) + text.Width() + shortcutWidth + arrowRoom, height};
}

void DrawMenuItemLook(TMenuItem& item, TCanvas& canvas, const RECT& rect, TOwnerDrawState state) {
    // Separators never show the selection colour.
    const bool selected = state.Contains(odSelected) && !item.IsLine();
    const bool enabled = !state.Contains(odDisabled);
    canvas.Brush()->SetColor(selected ? clHighlight : clMenu);
    canvas.FillRect(rect);
    if (item.IsLine()) {
        RECT line{rect.left + 1, rect.top + separatorHeight / 2, rect.right - 1,
                  rect.top + separatorHeight / 2 + 2};
        DrawEdge(canvas.Handle(), &line, EDGE_ETCHED, BF_TOP);
        return;
    }
    UseMenuFont(*canvas.Font());
    canvas.Font()->SetColor(!enabled ? clGrayText : selected ? clHighlightText : clMenuText);
    SetTextColor(canvas.Handle(), ColorToRGB(canvas.Font()->Color()));
    drawPicture(item, canvas, rect, enabled);
    // A clear brush lets the text go onto the fill above without painting its own background.
    canvas.Brush()->SetStyle(bsClear);
    const auto [caption, shortcut] = captionAndShortcut(item);
    // The caption and the shortcut share one area between the gutter and the arrow room. The
    // caption is left-aligned and the shortcut right-aligned, so a long caption can meet its
    // shortcut.
    RECT area{rect.left + gutterOf(item), rect.top, rect.right - arrowRoom, rect.bottom};
    canvas.DrawText(caption, area, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    canvas.DrawText(shortcut, area, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
}

} // namespace fundara::framework
