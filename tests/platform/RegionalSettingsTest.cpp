/*
 * Checks that decimal and thousands separators come from the locale named by LC_ALL. The locales
 * are compiled into a temporary folder and found through LOCPATH. Reading them must leave C-style
 * number formatting untouched. Settings fixed with SetRegionalSettings must not be re-read from
 * the environment.
 */
#include "platform/system/RegionalSettings.h"

#include "TemporaryFolder.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace fundara::platform {
namespace {

using fundara::testing::TemporaryFolder;

// Compiles the named locales into a private folder, so the test needs no locale installed on
// the machine; a name that cannot be compiled is left out.
class PrivateLocales : public ::testing::Test {
protected:
    bool Compile(const std::string& name, const std::string& source) {
        const std::string command =
            "localedef -i " + source + " -f UTF-8 " + folder_ / name + " >/dev/null 2>&1";
        // Either a zero exit status or an existing output folder counts as compiled.
        return std::system(command.c_str()) == 0 || std::filesystem::exists(folder_ / name);
    }
    // LOCPATH and LC_ALL are set only around the read and removed again, so later tests do not run
    // under this locale.
    RegionalSettings SeparatorsOf(const std::string& name) {
        ::setenv("LOCPATH", folder_.path().c_str(), 1);
        ::setenv("LC_ALL", name.c_str(), 1);
        const RegionalSettings settings = ReadLocaleSeparators();
        ::unsetenv("LC_ALL");
        ::unsetenv("LOCPATH");
        return settings;
    }
    TemporaryFolder folder_;
};

TEST_F(PrivateLocales, SeparatorsComeFromTheLocaleAndFormattingStaysInC) {
    // "C" needs no compiling, so it is checked before the skip.
    EXPECT_EQ(SeparatorsOf("C"), (RegionalSettings{".", ","}));
    if (!Compile("en_US.UTF-8", "en_US") || !Compile("de_DE.UTF-8", "de_DE"))
        GTEST_SKIP() << "localedef cannot compile en_US and de_DE here (package 'locales' missing)";
    EXPECT_EQ(SeparatorsOf("en_US.UTF-8"), (RegionalSettings{".", ","}));
    EXPECT_EQ(SeparatorsOf("de_DE.UTF-8"), (RegionalSettings{",", "."}));
    // Formatting after the locale reads must still use '.', and the process numeric locale must
    // still be "C".
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.2f", 1.5);
    EXPECT_STREQ(buffer, "1.50");
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}

TEST(RegionalSettings, ReadOnceUnlessFixed) {
    SetRegionalSettings({",", "."});
    EXPECT_EQ(CurrentRegionalSettings(), (RegionalSettings{",", "."}));
    ::setenv("LC_ALL", "C", 1);
    EXPECT_EQ(CurrentRegionalSettings().decimalSeparator, ",");
}

} // namespace
} // namespace fundara::platform
