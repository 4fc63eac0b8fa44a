// The whole program on a real X server, used as a person uses it: typed into with xdotool,
// Calculate pressed, the screen read back with xwd. The results must be the very pixels the
// headless driver shows for the same input, whose figures the headless tests read exactly.

#include "tests/platform/x11/BackgroundProgram.h"
#include "tests/platform/x11/DesktopTools.h"
#include "tests/platform/x11/XvfbServer.h"
#include "tests/support/RunProgram.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <thread>

namespace fundara::testing {
namespace {

const std::string outputFolder = std::string(FUNDARA_BINARY_DIR) + "/app-tests";

std::string run(const std::string& tool, const std::vector<std::string>& arguments) {
    return RunTool(tool, arguments);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The results table's area of a screenshot, as 8-bit RGB: the same screen rectangle on both
// screens, since the window stands at its designed place on each.
std::string resultsArea(const std::string& picture) {
    const std::string rgb = picture + ".results.rgb";
    run("convert", {picture, "-crop", "580x230+360+460", "+repage", "-depth", "8", "rgb:" + rgb});
    return readFile(rgb);
}

TEST(FundaraOnX11, TypingAndPressingEnterShowsTheSameResultsAsTheHeadlessProgram) {
    for (const char* tool : {"Xvfb", "xdotool", "xwd", "convert"})
        if (FindOnPath(tool).empty())
            GTEST_SKIP() << tool << " is not installed (scripts/install-deps installs it)";
    std::filesystem::create_directories(outputFolder);
    XvfbServer server(outputFolder + "/xvfb.log");
    ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start; see " << outputFolder << "/xvfb.log";
    setenv("DISPLAY", server.Display().c_str(), 1);

    BackgroundProgram fundara({BuiltProgram("fundara")}, outputFolder + "/fundara.out");
    ASSERT_TRUE(fundara.Started());
    ASSERT_FALSE(WaitForWindowNamed("Fundara v.1.0").empty()) << fundara.Output();
    run("xdotool", {"type", "--delay", "20", "3"}); // the width field has the focus, its value selected
    run("xdotool", {"key", "Return"});

    const std::string headless = outputFolder + "/fundara-headless.png";
    const ProgramResult shot =
        RunProgram(BuiltProgram("fundara-headless"), {}, "type 3\nkey Enter\nshot " + headless + "\n");
    ASSERT_EQ(shot.exitCode, 0) << shot.err;
    const std::string expected = resultsArea(headless);

    // The program paints when it gets to it: on a loaded machine that may take a while.
    const std::string screen = outputFolder + "/fundara-x11.png";
    std::string onDisplay;
    for (int attempt = 0; attempt < 20 && onDisplay != expected; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        run("xwd", {"-root", "-silent", "-out", outputFolder + "/fundara-x11.xwd"});
        run("convert", {"xwd:" + outputFolder + "/fundara-x11.xwd", screen});
        onDisplay = resultsArea(screen);
    }
    ASSERT_EQ(onDisplay.size(), 580u * 230u * 3u) << "the screenshot could not be read";
    EXPECT_TRUE(onDisplay == expected)
        << "the results differ from the headless program's; compare " << screen << " with " << headless;
    unsetenv("DISPLAY");
}

} // namespace
} // namespace fundara::testing
