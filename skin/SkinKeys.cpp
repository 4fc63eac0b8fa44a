/*
 * Holds every skin key name in one table and maps each typed key to its entry by adding the typed
 * value to its group's first position. Name lookups scan the whole table and compare names without
 * regard to letter case, so callers may pass names in any case.
 */
#include "skin/SkinKeys.h"

#include <algorithm>
#include <cctype>

namespace fundara::skin {

namespace {

// Each group's first position is the sum of the sizes of the groups before it: 32 colours put
// bitmaps at 32, 34 bitmaps put integers at 66, 9 integers put flags at 75, and 9 flags end at
// SkinKeyCount, 84. Adding a key to a group moves every later start and the count up by one.
constexpr int FirstColor = 0;
constexpr int FirstBitmap = 32;
constexpr int FirstInteger = 66;
constexpr int FirstFlag = 75;

} // namespace

// Entries must follow the enums' order exactly, group by group, or KeyName returns a neighbour's
// name. The names are string literals, so the views stay valid for the whole program.
const std::array<SkinKey, SkinKeyCount> SkinKeys = {{
    {"SKIN2_TRANSCOLOR", SkinKeyKind::Color},
    {"SKIN2_TITLEFONTCOLOR", SkinKeyKind::Color},
    {"SKIN2_FORMCOLOR", SkinKeyKind::Color},
    {"SKIN2_MENUBARSTARTCOLOR", SkinKeyKind::Color},
    {"SKIN2_MENUBARENDCOLOR", SkinKeyKind::Color},
    {"SKIN2_TOPSELECTEDMENUCOLOR", SkinKeyKind::Color},
    {"SKIN2_TOPSELECTEDMENUBORDERCOLOR", SkinKeyKind::Color},
    {"SKIN2_TOPSELECTEDMENUFONTCOLOR", SkinKeyKind::Color},
    {"SKIN2_TOPMENUFONTCOLOR", SkinKeyKind::Color},
    {"SKIN2_LEFTBARSTARTCOLOR", SkinKeyKind::Color},
    {"SKIN2_LEFTBARENDCOLOR", SkinKeyKind::Color},
    {"SKIN2_MENUITEMCOLOR", SkinKeyKind::Color},
    {"SKIN2_MENUITEMFONTCOLOR", SkinKeyKind::Color},
    {"SKIN2_SELECTEDMENUCOLOR", SkinKeyKind::Color},
    {"SKIN2_SELECTEDMENUBORDERCOLOR", SkinKeyKind::Color},
    {"SKIN2_SELECTEDMENUFONTCOLOR", SkinKeyKind::Color},
    {"SKIN2_TOOLBARSTARTCOLOR", SkinKeyKind::Color},
    {"SKIN2_TOOLBARENDCOLOR", SkinKeyKind::Color},
    {"SKIN2_TOOLBARONCOLOR", SkinKeyKind::Color},
    {"SKIN2_TOOLBARBORDERCOLOR", SkinKeyKind::Color},
    {"SKIN2_TOOLBARDOWNCOLOR", SkinKeyKind::Color},
    {"SKIN2_CONTROLCOLOR", SkinKeyKind::Color},
    {"SKIN2_CONTROLBORDERCOLOR", SkinKeyKind::Color},
    {"SKIN2_CONTROLFONTCOLOR", SkinKeyKind::Color},
    {"SKIN2_BUTTONFONTCOLOR", SkinKeyKind::Color},
    {"SKIN2_SCROLLBARCOLOR", SkinKeyKind::Color},
    {"SKIN2_TABCONTROLCOLOR", SkinKeyKind::Color},
    {"SKIN2_TABCONTROLBORDERCOLOR", SkinKeyKind::Color},
    {"SKIN2_TABCONTROLACTIVEFONTCOLOR", SkinKeyKind::Color},
    {"SKIN2_TABCONTROLINACTIVEFONTCOLOR", SkinKeyKind::Color},
    {"SKIN2_SIDECHANNELCOLOR", SkinKeyKind::Color},
    {"SKIN2_SIDECHANNELBORDERCOLOR", SkinKeyKind::Color},
    {"SKIN2_TITLEBAR1", SkinKeyKind::Bitmap},
    {"SKIN2_TITLEBAR2", SkinKeyKind::Bitmap},
    {"SKIN2_TITLEBAR3", SkinKeyKind::Bitmap},
    {"SKIN2_TITLEBAR4", SkinKeyKind::Bitmap},
    {"SKIN2_TITLEBAR5", SkinKeyKind::Bitmap},
    {"SKIN2_FORMLEFTBORDER", SkinKeyKind::Bitmap},
    {"SKIN2_FORMRIGHTBORDER", SkinKeyKind::Bitmap},
    {"SKIN2_FORMBOTTOMBORDER1", SkinKeyKind::Bitmap},
    {"SKIN2_FORMBOTTOMBORDER2", SkinKeyKind::Bitmap},
    {"SKIN2_FORMBOTTOMBORDER3", SkinKeyKind::Bitmap},
    {"SKIN2_MINIMIZEDTITLE", SkinKeyKind::Bitmap},
    {"SKIN2_TITLEBUTTONS", SkinKeyKind::Bitmap},
    {"SKIN2_CHECKEDMENUICON", SkinKeyKind::Bitmap},
    {"SKIN2_MENUBAR", SkinKeyKind::Bitmap},
    {"SKIN2_TOOLBAR", SkinKeyKind::Bitmap},
    {"SKIN2_BUTTON", SkinKeyKind::Bitmap},
    {"SKIN2_CHECKBOX", SkinKeyKind::Bitmap},
    {"SKIN2_CHECKBOXLIST", SkinKeyKind::Bitmap},
    {"SKIN2_RADIOBUTTON", SkinKeyKind::Bitmap},
    {"SKIN2_PROGRESSBAR1", SkinKeyKind::Bitmap},
    {"SKIN2_PROGRESSBAR2", SkinKeyKind::Bitmap},
    {"SKIN2_PROGRESSBAR3", SkinKeyKind::Bitmap},
    {"SKIN2_PROGRESSBAR4", SkinKeyKind::Bitmap},
    {"SKIN2_TRACKBAR", SkinKeyKind::Bitmap},
    {"SKIN2_TRACKBARSLIDER", SkinKeyKind::Bitmap},
    {"SKIN2_TRACKBARVSLIDER", SkinKeyKind::Bitmap},
    {"SKIN2_SCROLLBARUPBUTTON", SkinKeyKind::Bitmap},
    {"SKIN2_SCROLLBAR", SkinKeyKind::Bitmap},
    {"SKIN2_SCROLLBARDOWNBUTTON", SkinKeyKind::Bitmap},
    {"SKIN2_TABCONTROL", SkinKeyKind::Bitmap},
    {"SKIN2_TABCONTROLLINE", SkinKeyKind::Bitmap},
    {"SKIN2_SIDECHANNELBAR", SkinKeyKind::Bitmap},
    {"SKIN2_SIDECHANNELTITLE", SkinKeyKind::Bitmap},
    {"SKIN2_SCROLLBUTTON", SkinKeyKind::Bitmap},
    {"SKIN2_TITLEBARICONPOSX", SkinKeyKind::Integer},
    {"SKIN2_TITLEBARICONPOSY", SkinKeyKind::Integer},
    {"SKIN2_TITLEBARCAPTIONTOP", SkinKeyKind::Integer},
    {"SKIN2_TITLEBARBUTTONPOSX", SkinKeyKind::Integer},
    {"SKIN2_TITLEBARBUTTONPOSY", SkinKeyKind::Integer},
    {"SKIN2_TITLEBARREGIONMINY", SkinKeyKind::Integer},
    {"SKIN2_TITLEBARREGIONMAXY", SkinKeyKind::Integer},
    {"SKIN2_BOTTOMREGIONMINY", SkinKeyKind::Integer},
    {"SKIN2_BOTTOMREGIONMAXY", SkinKeyKind::Integer},
    {"SKIN2_TITLEFIVESECT", SkinKeyKind::Flag},
    {"SKIN2_BOTTOMBORDERTHREESECT", SkinKeyKind::Flag},
    {"SKIN2_TITLEBARNEEDREGION", SkinKeyKind::Flag},
    {"SKIN2_BOTTOMBORDERNEEDREGION", SkinKeyKind::Flag},
    {"SKIN2_TITLEBTNTRANS", SkinKeyKind::Flag},
    {"SKIN2_BUTTONTRANS", SkinKeyKind::Flag},
    {"SKIN2_CHECKBOXTRANS", SkinKeyKind::Flag},
    {"SKIN2_RADIOBUTTONTRANS", SkinKeyKind::Flag},
    {"SKIN2_TABCONTROLTRANS", SkinKeyKind::Flag},
}};

// The enum value is an offset into its group, so no search is needed.
std::string_view KeyName(SkinColor key) {
    return SkinKeys[std::size_t(FirstColor + int(key))].name;
}
std::string_view KeyName(SkinBitmap key) {
    return SkinKeys[std::size_t(FirstBitmap + int(key))].name;
}
std::string_view KeyName(SkinInteger key) {
    // SkinInteger::TitleBarCaptionTop is 2, so 66 + 2 = 68, the entry "SKIN2_TITLEBARCAPTIONTOP".
    return SkinKeys[std::size_t(FirstInteger + int(key))].name;
}
std::string_view KeyName(SkinFlag key) {
    return SkinKeys[std::size_t(FirstFlag + int(key))].name;
}

// The four-iterator std::equal returns false when the lengths differ, so a name is never matched
// by its prefix. Bytes go to std::toupper as unsigned char, because a negative char value is
// outside its allowed range; which letters fold follows the current C locale. For example,
// "skin2_formcolor" matches "SKIN2_FORMCOLOR".
bool SameKey(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::toupper(x) == std::toupper(y); });
}

// A linear scan returns the first matching entry, or nullptr when none matches. The pointer refers
// into the static table, so it never dangles.
const SkinKey* FindSkinKey(std::string_view name) {
    const auto found = std::find_if(SkinKeys.begin(), SkinKeys.end(),
                                    [name](const SkinKey& key) { return SameKey(key.name, name); });
    return found == SkinKeys.end() ? nullptr : &*found;
}

} // namespace fundara::skin
