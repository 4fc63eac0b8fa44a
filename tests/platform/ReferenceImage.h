#pragma once

// Whole-picture checks against reference PNGs kept beside the tests. A picture matches when it is
// identical, or when at most `maxDifferingPixels` pixels differ by more than `channelTolerance` in
// some channel (glyph rasterisers of other versions move a few grey levels). On a mismatch the
// actual and expected pictures are written to the build folder for review. Running the tests
// with FUNDARA_UPDATE_REFERENCES=1 rewrites the references from what is drawn now: review the
// changed PNGs before committing them.

#include "platform/gdi/PngFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fundara::platform::testing {

struct Tolerance {
    int channelTolerance = 8;
    int maxDifferingPixels = 0;
};

inline int ChannelDifference(COLORREF a, COLORREF b) {
    const int red = std::abs(int(GetRValue(a)) - int(GetRValue(b)));
    const int green = std::abs(int(GetGValue(a)) - int(GetGValue(b)));
    const int blue = std::abs(int(GetBValue(a)) - int(GetBValue(b)));
    return std::max({red, green, blue});
}

inline int CountDifferingPixels(const Bitmap& actual, const Bitmap& expected, int channelTolerance) {
    int differing = 0;
    for (int y = 0; y < actual.Height(); ++y)
        for (int x = 0; x < actual.Width(); ++x)
            differing += ChannelDifference(actual.ColorAt(x, y), expected.ColorAt(x, y)) > channelTolerance ? 1 : 0;
    return differing;
}

inline ::testing::AssertionResult MatchesReference(const Bitmap& actual, const std::string& name,
                                                   Tolerance tolerance) {
    namespace fs = std::filesystem;
    const fs::path reference = fs::path(FUNDARA_SOURCE_DIR) / "tests/platform/reference" / (name + ".png");
    const char* update = std::getenv("FUNDARA_UPDATE_REFERENCES");
    if (update && std::string(update) == "1") {
        fs::create_directories(reference.parent_path());
        SavePng(actual, reference.string());
        return ::testing::AssertionSuccess() << "reference rewritten: " << reference;
    }
    if (!fs::exists(reference))
        return ::testing::AssertionFailure()
               << "no reference " << reference << "; run with FUNDARA_UPDATE_REFERENCES=1 to make it";
    const Bitmap expected = LoadPng(reference.string());
    if (actual == expected)
        return ::testing::AssertionSuccess();
    const bool sameSize = actual.Width() == expected.Width() && actual.Height() == expected.Height();
    const int differing = sameSize ? CountDifferingPixels(actual, expected, tolerance.channelTolerance) : -1;
    if (sameSize && differing <= tolerance.maxDifferingPixels)
        return ::testing::AssertionSuccess();
    const fs::path failures = fs::path(FUNDARA_BINARY_DIR) / "reference-failures";
    fs::create_directories(failures);
    SavePng(actual, (failures / (name + "-actual.png")).string());
    SavePng(expected, (failures / (name + "-expected.png")).string());
    return ::testing::AssertionFailure() << name << ": " << (sameSize ? std::to_string(differing) : "all")
                                         << " pixels differ (at most " << tolerance.maxDifferingPixels
                                         << " allowed); actual and expected pictures are in " << failures;
}

} // namespace fundara::platform::testing
