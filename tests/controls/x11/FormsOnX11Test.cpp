// Forms read from stored layouts on a real X server, typed into and clicked with xdotool as a
// person would: the framework's sample form with its edits, check box and buttons, and a form of
// numeric fields with their key rules.

#include "tests/platform/x11/BackgroundProgram.h"
#include "tests/platform/x11/DesktopTools.h"
#include "tests/platform/x11/XvfbServer.h"
#include "tests/support/RunProgram.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

namespace fundara::testing {
namespace {

const std::string outputFolder = std::string(FUNDARA_BINARY_DIR) + "/form-tests";
const std::string sourceFolder = FUNDARA_SOURCE_DIR;

class FormsOnX11 : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::filesystem::create_directories(outputFolder);
        server = new XvfbServer(outputFolder + "/xvfb.log");
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    void SetUp() override {
        for (const char* tool : {"Xvfb", "xdotool"})
            if (FindOnPath(tool).empty())
                GTEST_SKIP() << tool << " is not installed (scripts/install-deps installs it)";
        ASSERT_FALSE(server->Display().empty()) << "Xvfb did not start; see " << outputFolder << "/xvfb.log";
        setenv("DISPLAY", server->Display().c_str(), 1);
    }
    void TearDown() override { unsetenv("DISPLAY"); }

    // Starts the probe on a layout and waits for its window; answers the screen point of its
    // client origin.
    void Open(const std::string& layout, const std::string& title, const std::string& name) {
        probe = std::make_unique<BackgroundProgram>(
            std::vector<std::string>{BuiltProgram("form-probe"), layout}, outputFolder + "/" + name + ".out");
        ASSERT_TRUE(probe->Started());
        const std::optional<std::string> origin = probe->WaitForLineStartingWith("client ");
        ASSERT_TRUE(origin) << probe->Output();
        std::istringstream(*origin) >> clientX >> clientY;
        window = WaitForWindowNamed(title);
        ASSERT_FALSE(window.empty()) << probe->Output();
    }
    void Keys(std::initializer_list<std::string> keys) {
        for (const std::string& key : keys)
            RunTool("xdotool", {"key", "--delay", "20", key});
    }
    void TypeText(const std::string& text) { RunTool("xdotool", {"type", "--delay", "20", text}); }
    void ClickClient(int x, int y) {
        RunTool("xdotool",
                {"mousemove", std::to_string(clientX + x), std::to_string(clientY + y), "click", "1"});
    }
    // The lines the form's button reported, once `count` of them have come (or five seconds passed).
    std::vector<std::string> Reports(size_t count) {
        std::vector<std::string> lines;
        for (int attempt = 0; attempt < 100 && lines.size() < count; ++attempt) {
            if (attempt > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            lines.clear();
            std::istringstream output(probe->Output());
            for (std::string line; std::getline(output, line);)
                if (line.starts_with("go "))
                    lines.push_back(line);
        }
        return lines;
    }
    void Close() {
        Keys({"alt+F4"});
        EXPECT_EQ(probe->WaitForExit(), 0) << probe->Output();
    }

    static XvfbServer* server;
    std::unique_ptr<BackgroundProgram> probe;
    std::string window;
    int clientX = 0;
    int clientY = 0;
};

XvfbServer* FormsOnX11::server = nullptr;

TEST_F(FormsOnX11, TheSampleFormTakesTypingTabsClicksAndSurvivesAnError) {
    Open(sourceFolder + "/tests/framework/sample/Sample.layout", "Sample form", "sample");
    TypeText("3.5"); // into the first edit, whose text is selected
    Keys({"Tab"});
    TypeText("abcdefgh"); // the second edit takes six
    Keys({"Return"});
    EXPECT_EQ(Reports(1), std::vector<std::string>{"go first=3.5 second=abcdef"});

    ClickClient(8 + 50, 150 + 13); // the failing button
    ASSERT_FALSE(WaitForWindowNamed("Form-probe").empty()) << "the error box, captioned with the title";
    Keys({"Return"});
    ClickClient(216 + 68, 150 + 13); // the bitmap button
    EXPECT_EQ(Reports(2), std::vector<std::string>(2, "go first=3.5 second=abcdef")) << probe->Output();
    Close();
}

TEST_F(FormsOnX11, NumericFieldsRefuseWhatCannotBeANumberAndFormatOnLeaving) {
    Open(sourceFolder + "/tests/controls/sample/NumberSample.layout", "Number form", "numbers");
    TypeText("12.345"); // the third decimal is refused
    Keys({"Tab"});
    TypeText("1a2-b3"); // whole numbers only
    Keys({"Return"});
    EXPECT_EQ(Reports(1), std::vector<std::string>{"go width=12.34 count=123"});

    Keys({"shift+Tab"}); // back into the width field, its text selected
    TypeText("7");
    Keys({"KP_Decimal"});
    TypeText("5");
    Keys({"Tab"}); // leaving formats to two decimals
    Keys({"Return"});
    EXPECT_EQ(Reports(2).back(), "go width=7.50 count=123");
    Close();
}

} // namespace
} // namespace fundara::testing
