#pragma once

#include <array>
#include <string_view>

namespace fundara::skin {

// The vocabulary of skins: 84 keys, each naming one colour, bitmap, integer or flag. One table
// holds them all in this order; each typed group is a run of it, so a typed key is its group's
// first position plus its index.

enum class SkinColor {
    TransColor,
    TitleFontColor,
    FormColor,
    MenuBarStartColor,
    MenuBarEndColor,
    TopSelectedMenuColor,
    TopSelectedMenuBorderColor,
    TopSelectedMenuFontColor,
    TopMenuFontColor,
    LeftBarStartColor,
    LeftBarEndColor,
    MenuItemColor,
    MenuItemFontColor,
    SelectedMenuColor,
    SelectedMenuBorderColor,
    SelectedMenuFontColor,
    ToolBarStartColor,
    ToolBarEndColor,
    ToolBarOnColor,
    ToolBarBorderColor,
    ToolBarDownColor,
    ControlColor,
    ControlBorderColor,
    ControlFontColor,
    ButtonFontColor,
    ScrollBarColor,
    TabControlColor,
    TabControlBorderColor,
    TabControlActiveFontColor,
    TabControlInactiveFontColor,
    SideChannelColor,
    SideChannelBorderColor
};

enum class SkinBitmap {
    TitleBar1,
    TitleBar2,
    TitleBar3,
    TitleBar4,
    TitleBar5,
    FormLeftBorder,
    FormRightBorder,
    FormBottomBorder1,
    FormBottomBorder2,
    FormBottomBorder3,
    MinimizedTitle,
    TitleButtons,
    CheckedMenuIcon,
    MenuBar,
    ToolBar,
    Button,
    CheckBox,
    CheckBoxList,
    RadioButton,
    ProgressBar1,
    ProgressBar2,
    ProgressBar3,
    ProgressBar4,
    TrackBar,
    TrackBarSlider,
    TrackBarVSlider,
    ScrollBarUpButton,
    ScrollBar,
    ScrollBarDownButton,
    TabControl,
    TabControlLine,
    SideChannelBar,
    SideChannelTitle,
    ScrollButton
};

enum class SkinInteger {
    TitleBarIconPosX,
    TitleBarIconPosY,
    TitleBarCaptionTop,
    TitleBarButtonPosX,
    TitleBarButtonPosY,
    TitleBarRegionMinY,
    TitleBarRegionMaxY,
    BottomRegionMinY,
    BottomRegionMaxY
};

enum class SkinFlag {
    TitleFiveSect,
    BottomBorderThreeSect,
    TitleBarNeedRegion,
    BottomBorderNeedRegion,
    TitleBtnTrans,
    ButtonTrans,
    CheckBoxTrans,
    RadioButtonTrans,
    TabControlTrans
};

enum class SkinKeyKind { Color, Bitmap, Integer, Flag };

struct SkinKey {
    std::string_view name;
    SkinKeyKind kind;
};

constexpr int SkinKeyCount = 84;
extern const std::array<SkinKey, SkinKeyCount> SkinKeys;

std::string_view KeyName(SkinColor key);
std::string_view KeyName(SkinBitmap key);
std::string_view KeyName(SkinInteger key);
std::string_view KeyName(SkinFlag key);

// Whether two key names are equal without regard to case.
bool SameKey(std::string_view a, std::string_view b);

// The key of that name (any letter case), or none.
const SkinKey* FindSkinKey(std::string_view name);

} // namespace fundara::skin
