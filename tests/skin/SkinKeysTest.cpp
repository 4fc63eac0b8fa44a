/*
 * Checks the table of skin keys. It has 84 different names in four runs by kind, the typed enums
 * give back the expected names, and lookup by name ignores case and returns null for unknown
 * names.
 */
#include "skin/SkinKeys.h"

#include <gtest/gtest.h>
#include <set>

namespace fundara::skin {
namespace {

TEST(SkinKeys, EightyFourDistinctKeysInFourRuns) {
    // The set drops duplicates, so a size of 84 means 84 different names.
    std::set<std::string_view> names;
    for (const SkinKey& key : SkinKeys)
        names.insert(key.name);
    EXPECT_EQ(names.size(), 84u);
    // Half-open index ranges: 32 colours, 34 bitmaps, 9 integers and 9 flags.
    const int runs[][3] = {{0, 32, int(SkinKeyKind::Color)},
                           {32, 66, int(SkinKeyKind::Bitmap)},
                           {66, 75, int(SkinKeyKind::Integer)},
                           {75, 84, int(SkinKeyKind::Flag)}};
    for (const auto& run : runs)
        for (int i = run[0]; i < run[1]; ++i)
            EXPECT_EQ(int(SkinKeys[std::size_t(i)].kind), run[2]) << SkinKeys[std::size_t(i)].name;
}

TEST(SkinKeys, TypedKeysNameTheirPositions) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {KeyName(SkinColor::TransColor), "SKIN2_TRANSCOLOR"},
        {KeyName(SkinColor::ScrollBarColor), "SKIN2_SCROLLBARCOLOR"},
        {KeyName(SkinColor::SideChannelBorderColor), "SKIN2_SIDECHANNELBORDERCOLOR"},
        {KeyName(SkinBitmap::TitleBar1), "SKIN2_TITLEBAR1"},
        {KeyName(SkinBitmap::TrackBar), "SKIN2_TRACKBAR"},
        {KeyName(SkinBitmap::ScrollButton), "SKIN2_SCROLLBUTTON"},
        {KeyName(SkinInteger::TitleBarIconPosX), "SKIN2_TITLEBARICONPOSX"},
        {KeyName(SkinInteger::BottomRegionMaxY), "SKIN2_BOTTOMREGIONMAXY"},
        {KeyName(SkinFlag::TitleFiveSect), "SKIN2_TITLEFIVESECT"},
        {KeyName(SkinFlag::TabControlTrans), "SKIN2_TABCONTROLTRANS"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(SkinKeys, FindsKeysByNameInAnyCase) {
    ASSERT_NE(FindSkinKey("skin2_formcolor"), nullptr);
    EXPECT_EQ(FindSkinKey("skin2_formcolor")->name, "SKIN2_FORMCOLOR");
    EXPECT_EQ(FindSkinKey("SKIN2_BUTTON")->kind, SkinKeyKind::Bitmap);
    // A misspelling and the empty name both return null.
    EXPECT_EQ(FindSkinKey("SKIN2_FORMCOLOUR"), nullptr);
    EXPECT_EQ(FindSkinKey(""), nullptr);
}

} // namespace
} // namespace fundara::skin
