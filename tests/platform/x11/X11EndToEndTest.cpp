// The platform on a real X server: a probe window opened through the platform is driven with the
// tools a person's other programs would be (xdotool, xclip) and looked at with xwininfo, xprop and
// xwd. Every test skips with a message when Xvfb or a tool is missing; `make test` installs them.

#include "tests/platform/x11/BackgroundProgram.h"
#include "tests/platform/x11/DesktopTools.h"
#include "tests/platform/x11/WindowManagerRequests.h"
#include "tests/platform/x11/XvfbServer.h"
#include "tests/support/RunProgram.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <regex>
#include <thread>
#include <utility>

namespace fundara::testing {
namespace {

const std::string outputFolder = std::string(FUNDARA_BINARY_DIR) + "/x11-tests";

std::string run(const std::string& tool, const std::vector<std::string>& arguments,
                const std::string& input = "") {
    return RunTool(tool, arguments, input);
}

std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

// Polls until the clipboard holds `text`; answers what it held last.
std::string waitForClipboard(const std::string& text) {
    std::string held;
    for (int attempt = 0; attempt < 100 && held != text; ++attempt)
        held = run("xclip", {"-selection", "clipboard", "-o"});
    return held;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Rgb {
    int width = 0;
    int height = 0;
    std::string bytes;
    std::string At(int x, int y) const { return bytes.substr(size_t(y * width + x) * 3, 3); }
};

// A screenshot of the root (or of one window) as 8-bit RGB, kept in the build folder as PNG too.
Rgb screenshot(const std::string& name, const std::string& windowId = "") {
    const std::string xwd = outputFolder + "/" + name + ".xwd";
    run("xwd", windowId.empty() ? std::vector<std::string>{"-root", "-silent", "-out", xwd}
                                : std::vector<std::string>{"-id", windowId, "-silent", "-out", xwd});
    run("convert", {"xwd:" + xwd, outputFolder + "/" + name + ".png"});
    run("convert", {"xwd:" + xwd, "-depth", "8", "rgb:" + outputFolder + "/" + name + ".rgb"});
    const std::string size = run("identify", {"-format", "%w %h", "xwd:" + xwd});
    Rgb image;
    std::sscanf(size.c_str(), "%d %d", &image.width, &image.height);
    image.bytes = readFile(outputFolder + "/" + name + ".rgb");
    return image;
}

class X11EndToEnd : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::filesystem::create_directories(outputFolder);
        if (FindOnPath("Xvfb").empty())
            return;
        server = new XvfbServer(outputFolder + "/xvfb.log");
        setenv("DISPLAY", server->Display().c_str(), 1);
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }

    void SetUp() override {
        if (!server)
            GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps installs it): no end-to-end tests";
        ASSERT_FALSE(server->Display().empty()) << "Xvfb did not start; see " << outputFolder << "/xvfb.log";
        for (const char* tool :
             {"xdotool", "xwininfo", "xprop", "xdpyinfo", "xclip", "xwd", "convert", "identify"})
            if (FindOnPath(tool).empty())
                GTEST_SKIP() << tool << " is not installed (scripts/install-deps installs it)";
    }

    // Starts the probe and waits until its first frame is on the display.
    std::unique_ptr<BackgroundProgram> startProbe(const std::string& name,
                                                  std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {BuiltProgram("x11-probe-window"), "--title", "Probe " + name});
        auto probe = std::make_unique<BackgroundProgram>(arguments, outputFolder + "/" + name + ".out");
        EXPECT_TRUE(probe->Started());
        firstFrameMs = probe->WaitForLineStartingWith("presented ").value_or("");
        EXPECT_FALSE(firstFrameMs.empty()) << "no first frame; the probe said:\n" << probe->Output();
        return probe;
    }

    // The headless host's picture of the same window state, as 8-bit RGB.
    static std::string headlessSnapshot(const std::string& name, std::vector<std::string> arguments) {
        const std::string path = outputFolder + "/" + name + "-headless.rgb";
        arguments.insert(arguments.end(), {"--snapshot", path});
        const ProgramResult result = RunProgram(BuiltProgram("x11-probe-window"), arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return readFile(path);
    }

    static std::string windowId(const std::string& title) { return WaitForWindowNamed(title); }

    // The probe's window on the display equals the headless host's snapshot of it, byte for byte.
    void expectPixelsOfSnapshot(const std::string& name);

    static XvfbServer* server;
    std::string firstFrameMs;
};

XvfbServer* X11EndToEnd::server = nullptr;

int xwininfoField(const std::string& info, const std::string& field) {
    std::smatch match;
    if (!std::regex_search(info, match, std::regex(field + ":\\s+(-?\\d+)")))
        return -1;
    return std::atoi(match[1].str().c_str());
}

// Where a window lies on the screen, and whether it is one a window manager leaves alone.
struct Placement {
    int x = -1;
    int y = -1;
    int width = -1;
    int height = -1;
    bool overrideRedirect = false;
    friend bool operator==(const Placement&, const Placement&) = default;
};

Placement placementOf(const std::string& id) {
    const std::string info = run("xwininfo", {"-id", id});
    return {xwininfoField(info, "Absolute upper-left X"), xwininfoField(info, "Absolute upper-left Y"),
            xwininfoField(info, "Width"), xwininfoField(info, "Height"),
            info.find("Override Redirect State: yes") != std::string::npos};
}

// Polls until the window lies as wanted; answers where it lies last.
Placement waitForPlacement(const std::string& id, const Placement& wanted) {
    Placement now = placementOf(id);
    for (int attempt = 0; attempt < 100 && now != wanted; ++attempt)
        now = placementOf(id);
    return now;
}

TEST_F(X11EndToEnd, TheWindowIsFoundByItsTitleWhereTheProgramPutItWithoutDecorations) {
    auto probe = startProbe("position", {"--at", "130,85", "--size", "240,160"});
    const std::string id = windowId("Probe position");
    ASSERT_FALSE(id.empty()) << "no window titled 'Probe position'";
    EXPECT_EQ(placementOf(id), (Placement{130, 85, 240, 160, false})) << run("xwininfo", {"-id", id});
    const std::string properties = run("xprop", {"-id", id});
    for (const char* expected : {"_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x2, 0x0, 0x0, 0x0, 0x0",
                                 "_NET_WM_NAME(UTF8_STRING) = \"Probe position\"", "WM_DELETE_WINDOW",
                                 "program specified location: 130, 85"})
        EXPECT_NE(properties.find(expected), std::string::npos) << expected << " missing in\n" << properties;
    // The 16 x 16 icon comes first: its size, then its first row, whose first pixel is transparent.
    const std::string icon = run("xprop", {"-id", id, "-notype", "32c", "_NET_WM_ICON"});
    EXPECT_EQ(icon.rfind("_NET_WM_ICON = 16, 16, 0, 4281285725, ", 0), 0u) << icon.substr(0, 200);
    EXPECT_NE(icon.find(", 32, 32, 0, "), std::string::npos) << "no 32 x 32 icon";
    RecordProperty("first_frame_ms", firstFrameMs);
    std::printf("first frame on Xvfb after %s ms\n", firstFrameMs.c_str());
}

TEST_F(X11EndToEnd, MouseButtonsAndTheWheelReachTheWindowAtTheirClientPoints) {
    struct MouseCase {
        std::vector<std::string> actions;
        const char* line;
    };
    auto probe = startProbe("mouse", {"--at", "100,100"});
    const std::string id = windowId("Probe mouse");
    const MouseCase cases[] = {
        {{"mousemove", "--window", id, "30", "40", "click", "1"}, "lbutton 30 40"},
        {{"mousemove", "--window", id, "150", "90", "click", "1"}, "lbutton 150 90"},
        {{"click", "4"}, "wheel 120"},
        {{"click", "5"}, "wheel -120"},
    };
    for (const MouseCase& c : cases) {
        run("xdotool", c.actions);
        EXPECT_TRUE(probe->WaitForLine(c.line)) << c.line << "; the probe said:\n" << probe->Output();
    }
}

TEST_F(X11EndToEnd, DraggingTheCaptionMovesTheWindow) {
    auto probe = startProbe("drag", {"--at", "100,300", "--size", "200,120"});
    const std::string id = windowId("Probe drag");
    run("xdotool", {"mousemove", "150", "305", "mousedown", "1"});
    run("xdotool", {"mousemove", "170", "320"});
    run("xdotool", {"mousemove", "200", "345"});
    run("xdotool", {"mouseup", "1"});
    const Placement now = waitForPlacement(id, {150, 340, 200, 120, false});
    EXPECT_EQ(now.x, 150);
    EXPECT_EQ(now.y, 340);
}

TEST_F(X11EndToEnd, APopupOpensUnderTheMouseUntouchedByAWindowManagerAndTakesItsOwnClicks) {
    auto probe = startProbe("popup-owner", {"--at", "400,100"});
    run("xdotool", {"mousemove", "460", "170", "click", "3"});
    ASSERT_TRUE(probe->WaitForLine("popup")) << probe->Output();
    const std::string id = windowId("Probe popup");
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(placementOf(id), (Placement{460, 170, 100, 60, true}));
    run("xdotool", {"mousemove", "470", "182", "click", "1"});
    EXPECT_TRUE(probe->WaitForLine("popup lbutton 10 12")) << probe->Output();
}

TEST_F(X11EndToEnd, EscapeClosesTheWindowAndTheProgramEndsCleanly) {
    auto probe = startProbe("escape", {});
    run("xdotool", {"key", "Escape"});
    EXPECT_EQ(probe->WaitForExit(), std::optional(0)) << probe->Output();
}

TEST_F(X11EndToEnd, TheWindowManagersCloseRequestClosesTheWindow) {
    auto probe = startProbe("close", {});
    RequestClose(server->Display(), windowId("Probe close"));
    EXPECT_EQ(probe->WaitForExit(), std::optional(0)) << probe->Output();
}

std::string mapState(const std::string& id) {
    std::smatch match;
    const std::string info = run("xwininfo", {"-id", id});
    return std::regex_search(info, match, std::regex("Map State: (\\w+)")) ? match[1].str() : info;
}

bool waitForMapState(const std::string& id, const std::string& state) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (mapState(id) == state)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// With no window manager to keep an icon, a minimised window leaves the screen and the host brings
// it back on restoring. The test waits for each state to arrive before recording the next, since
// the host reads WM_STATE as it is when it gets to the change.
TEST_F(X11EndToEnd, MinimisingAndRestoringThroughTheWindowManagerReachTheWindow) {
    auto probe = startProbe("minimise", {});
    const std::string id = windowId("Probe minimise");
    RecordWindowState(server->Display(), id, WindowState::Iconic);
    ASSERT_TRUE(probe->WaitForLine("minimized")) << probe->Output();
    EXPECT_TRUE(waitForMapState(id, "IsUnMapped")) << mapState(id);
    RecordWindowState(server->Display(), id, WindowState::Normal);
    ASSERT_TRUE(probe->WaitForLine("restored")) << probe->Output();
    EXPECT_TRUE(waitForMapState(id, "IsViewable")) << mapState(id);
}

TEST_F(X11EndToEnd, AWindowTheProgramMinimisesLeavesTheScreenWithoutAWindowManager) {
    auto probe = startProbe("self-minimise", {});
    const std::string id = windowId("Probe self-minimise");
    run("xdotool", {"key", "F2"});
    ASSERT_TRUE(probe->WaitForLine("minimized")) << probe->Output();
    EXPECT_TRUE(waitForMapState(id, "IsUnMapped")) << mapState(id);
}

// A maximised window fills the part of the screen a window manager's panels leave free, or the
// whole screen when no manager says otherwise.
TEST_F(X11EndToEnd, AMaximisedWindowFillsTheWorkArea) {
    struct WorkAreaCase {
        const char* name;
        std::optional<WorkArea> published;
        Placement maximized;
    };
    const WorkAreaCase cases[] = {
        {"bare", std::nullopt, {0, 0, XvfbServer::Width, XvfbServer::Height}},
        {"panels",
         WorkArea{0, 24, XvfbServer::Width, XvfbServer::Height - 54},
         {0, 24, XvfbServer::Width, 714}},
    };
    for (const WorkAreaCase& c : cases) {
        PublishWorkArea(server->Display(), c.published);
        auto probe = startProbe(std::string("maximise-") + c.name, {});
        const std::string id = windowId(std::string("Probe maximise-") + c.name);
        run("xdotool", {"key", "F4"});
        const Placement now = waitForPlacement(id, c.maximized);
        EXPECT_EQ(now, c.maximized) << c.name << ": at " << now.x << "," << now.y << " " << now.width << "x"
                                    << now.height;
    }
    PublishWorkArea(server->Display(), std::nullopt);
}

// Keys reach a window only while the program has an active window, so text typed after the focus
// came back shows that the program was activated again.
TEST_F(X11EndToEnd, FocusLeavingAndReturningDeactivatesAndActivatesTheProgram) {
    auto probe = startProbe("focus", {});
    const std::string id = windowId("Probe focus");
    ASSERT_TRUE(probe->WaitForLine("app 1")) << probe->Output();
    std::smatch root;
    const std::string rootInfo = run("xwininfo", {"-root"});
    ASSERT_TRUE(std::regex_search(rootInfo, root, std::regex("Window id: (0x[0-9a-f]+)"))) << rootInfo;
    run("xdotool", {"windowfocus", root[1].str()});
    EXPECT_TRUE(probe->WaitForLine("app 0")) << probe->Output();
    run("xdotool", {"windowfocus", id});
    run("xdotool", {"type", "ok"});
    run("xdotool", {"key", "Return"});
    EXPECT_TRUE(probe->WaitForLine("typed ok")) << probe->Output();
}

// Characters beyond the keyboard's own come through the input method (xdotool binds a spare key to
// them; it types capitals beyond ASCII as small letters, so the test uses small ones).
TEST_F(X11EndToEnd, TypedTextReachesTheActiveWindowAsCharacters) {
    auto probe = startProbe("typing", {});
    run("xdotool", {"type", "--delay", "30", "12.5 kPa \xC3\xA4\xE2\x82\xAC"});
    run("xdotool", {"key", "Return"});
    EXPECT_TRUE(probe->WaitForLine("typed 12.5 kPa \xC3\xA4\xE2\x82\xAC")) << probe->Output();
}

TEST_F(X11EndToEnd, KeysArriveWithTheirVirtualKeysAndPcScanCodes) {
    struct KeyCase {
        const char* key;
        const char* line; // key VK SCAN EXTENDED
    };
    const KeyCase cases[] = {
        {"a", "key 41 1e 0"},        {"Left", "key 25 4b 1"},   {"Delete", "key 2e 53 1"},
        {"KP_Enter", "key 0d 1c 1"}, {"period", "key be 34 0"}, {"F5", "key 74 3f 0"},
    };
    auto probe = startProbe("keys", {});
    for (const KeyCase& c : cases) {
        run("xdotool", {"key", c.key});
        EXPECT_TRUE(probe->WaitForLine(c.line)) << c.key << "; the probe said:\n" << probe->Output();
    }
}

// xclip owns the clipboard with `text` until the object goes; answers what the clipboard holds once
// it took over (or last, when it never did).
std::pair<std::unique_ptr<BackgroundProgram>, std::string> offerOnClipboard(const std::string& text,
                                                                            const std::string& name) {
    const std::string input = outputFolder + "/" + name + "-xclip-in.txt";
    std::ofstream(input, std::ios::binary) << text;
    auto owner = std::make_unique<BackgroundProgram>(
        std::vector<std::string>{"xclip", "-quiet", "-selection", "clipboard", "-i"},
        outputFolder + "/" + name + "-xclip.out", input);
    return {std::move(owner), waitForClipboard(text)};
}

TEST_F(X11EndToEnd, TextAnotherProgramCopiedPastesThroughTheClipboard) {
    const std::string text = "1233.5 kPa \xC3\x84\xC3\x96";
    const auto [owner, offered] = offerOnClipboard(text, "paste");
    ASSERT_EQ(offered, text) << "xclip did not take the clipboard";
    auto probe = startProbe("paste", {});
    run("xdotool", {"key", "ctrl+v"});
    EXPECT_TRUE(probe->WaitForLine("pasted " + text)) << probe->Output();
}

TEST_F(X11EndToEnd, TextTheProgramCopiedIsReadByAnotherProgram) {
    const std::string text = "Equivalent overall F.S. = 2.90 \xC3\x84";
    auto probe = startProbe("copy", {"--copy", text});
    run("xdotool", {"key", "ctrl+c"});
    ASSERT_TRUE(probe->WaitForLine("copied")) << probe->Output();
    EXPECT_EQ(run("xclip", {"-selection", "clipboard", "-o"}), text);
    EXPECT_EQ(run("xclip", {"-selection", "clipboard", "-o", "-t", "STRING"}),
              "Equivalent overall F.S. = 2.90 \xC4");
    const std::string targets = run("xclip", {"-selection", "clipboard", "-o", "-t", "TARGETS"});
    for (const char* target : {"TARGETS", "UTF8_STRING", "STRING"})
        EXPECT_NE(targets.find(target), std::string::npos) << target << " not offered:\n" << targets;
    const ProgramResult picture =
        RunProgram(FindOnPath("xclip"), {"-selection", "clipboard", "-o", "-t", "image/png"});
    EXPECT_NE(picture.exitCode, 0) << "a picture was pasted from text: " << picture.out;
    EXPECT_EQ(picture.out, "");
}

TEST_F(X11EndToEnd, TextTypedIntoAnEditIsTheTextTheProgramReadsFromIt) {
    auto probe = startProbe("edit-typing", {"--edit", ""});
    run("xdotool", {"type", "--delay", "30", "12.5"});
    EXPECT_TRUE(probe->WaitForLine("edit 12.5")) << probe->Output();
}

TEST_F(X11EndToEnd, CtrlVInAnEditPastesTheTextAnotherProgramCopied) {
    const std::string text = "2.90 kPa \xC3\xA4";
    const auto [owner, offered] = offerOnClipboard(text, "edit-paste");
    ASSERT_EQ(offered, text) << "xclip did not take the clipboard";
    auto probe = startProbe("edit-paste", {"--edit", ""});
    run("xdotool", {"key", "ctrl+v"});
    EXPECT_TRUE(probe->WaitForLine("edit " + text)) << probe->Output();
}

// The EDIT starts with all its text selected, so Ctrl+C copies all of it.
TEST_F(X11EndToEnd, CtrlCInAnEditGivesItsTextToAnotherProgram) {
    const std::string text = "Undrained strength 45 \xC3\x96";
    auto probe = startProbe("edit-copy", {"--edit", text});
    run("xdotool", {"key", "ctrl+c"});
    EXPECT_EQ(waitForClipboard(text), text) << probe->Output();
    screenshot("edit-copy", windowId("Probe edit-copy"));
}

// The message box takes the input focus once it shows; Enter pressed before would reach its
// disabled owner and be lost.
TEST_F(X11EndToEnd, EnterOnAMessageBoxMakesItAnswerOk) {
    auto probe = startProbe("message-box", {"--message-box", "The bearing resistance is low."});
    const std::string id = windowId("Probe message");
    ASSERT_FALSE(id.empty()) << "no message box; the probe said:\n" << probe->Output();
    std::string focused;
    for (int attempt = 0; attempt < 100 && focused != id; ++attempt)
        focused = firstLine(run("xdotool", {"getwindowfocus"}));
    ASSERT_EQ(focused, id) << "the message box did not take the input focus";
    screenshot("message-box", id);
    run("xdotool", {"key", "Return"});
    EXPECT_TRUE(probe->WaitForLine("message box 1")) << probe->Output();
}

// The keys go to the owner's window, which keeps the input focus while the menu shows.
TEST_F(X11EndToEnd, APopupMenuOpenedWithTheMouseAnswersTheCommandChosenWithTheKeys) {
    auto probe = startProbe("menu", {"--at", "400,100", "--menu", "yes"});
    run("xdotool", {"mousemove", "460", "170", "click", "3"});
    ASSERT_TRUE(probe->WaitForLine("menu shown")) << probe->Output();
    run("xdotool", {"key", "Down"});
    run("xdotool", {"key", "Down"});
    screenshot("menu");
    run("xdotool", {"key", "Return"});
    EXPECT_TRUE(probe->WaitForLine("menu 102")) << probe->Output();
}

// The click lands on the bare root, outside every window of the program: it reaches the menu only
// through the host's pointer grab.
TEST_F(X11EndToEnd, AClickOutsideTheProgramsWindowsClosesAPopupMenu) {
    auto probe = startProbe("menu-outside", {"--at", "400,100", "--menu", "yes"});
    run("xdotool", {"mousemove", "460", "170", "click", "3"});
    ASSERT_TRUE(probe->WaitForLine("menu shown")) << probe->Output();
    run("xdotool", {"mousemove", "900", "700", "click", "1"});
    EXPECT_TRUE(probe->WaitForLine("menu 0")) << probe->Output();
}

// Points the tools and the probes at another server for one test.
class DisplaySwitch {
public:
    explicit DisplaySwitch(const std::string& display) : saved_(std::getenv("DISPLAY")) {
        setenv("DISPLAY", display.c_str(), 1);
    }
    ~DisplaySwitch() { setenv("DISPLAY", saved_.c_str(), 1); }

private:
    std::string saved_;
};

void X11EndToEnd::expectPixelsOfSnapshot(const std::string& name) {
    const std::vector<std::string> state{"--at", "300,200", "--size", "200,120"};
    const std::string expected = headlessSnapshot(name, state);
    ASSERT_EQ(expected.size(), size_t(200 * 120 * 3));
    auto probe = startProbe(name, state);
    const Rgb window = screenshot(name, windowId("Probe " + name));
    ASSERT_EQ(window.width, 200);
    ASSERT_EQ(window.height, 120);
    EXPECT_TRUE(window.bytes == expected) << "see " << outputFolder << "/" << name << ".png";
}

TEST_F(X11EndToEnd, TheWindowsPixelsEqualTheHeadlessHostsSnapshot) {
    expectPixelsOfSnapshot("pixels");
}

TEST_F(X11EndToEnd, WithoutSharedMemoryThePixelsStillArriveExactly) {
    XvfbServer plain(outputFolder + "/xvfb-without-shm.log", {"-extension", "MIT-SHM"});
    ASSERT_FALSE(plain.Display().empty()) << "see " << outputFolder << "/xvfb-without-shm.log";
    DisplaySwitch onPlain(plain.Display());
    ASSERT_EQ(run("xdpyinfo", {"-queryExtensions"}).find("MIT-SHM"), std::string::npos);
    expectPixelsOfSnapshot("pixels-without-shm");
}

// Xvfb keeps no covered pixels, so the part of the window the popup lay on comes back only because
// the host answers the Expose from the pixels it kept.
TEST_F(X11EndToEnd, APartUncoveredByAClosedPopupIsRepaintedExactly) {
    const std::vector<std::string> state{"--at", "300,200", "--size", "200,120"};
    const std::string expected = headlessSnapshot("uncovered", state);
    auto probe = startProbe("uncovered", state);
    run("xdotool", {"mousemove", "340", "240", "click", "3"});
    ASSERT_TRUE(probe->WaitForLine("popup")) << probe->Output();
    run("xdotool", {"mousemove", "350", "250", "click", "1"});
    ASSERT_TRUE(probe->WaitForLine("popup lbutton 10 10")) << probe->Output();
    const std::string id = windowId("Probe uncovered");
    bool repainted = false;
    for (int attempt = 0; attempt < 40 && !repainted; ++attempt)
        repainted = screenshot("uncovered", id).bytes == expected;
    EXPECT_TRUE(repainted) << "see " << outputFolder << "/uncovered.png";
}

// The headless snapshot paints the desktop colour where the outline leaves the window out; on the
// display the black root must show through exactly there.
TEST_F(X11EndToEnd, AWindowWithARegionShowsTheRootThroughItsCutCorners) {
    const std::vector<std::string> state{"--at", "200,150", "--size", "160,100", "--corners", "cut"};
    const std::string expected = headlessSnapshot("corners", state);
    auto probe = startProbe("corners", state);
    const Rgb screen = screenshot("corners");
    ASSERT_EQ(screen.width, XvfbServer::Width);
    const std::string black(3, '\0'), desktop("\x3A\x6E\xA5", 3);
    int outside = 0, wrong = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 160; ++x) {
            const std::string want = expected.substr(size_t(y * 160 + x) * 3, 3);
            outside += want == desktop;
            wrong += screen.At(200 + x, 150 + y) != (want == desktop ? black : want);
        }
    EXPECT_EQ(outside, 4 * 8 * 8);
    EXPECT_EQ(wrong, 0) << "see " << outputFolder << "/corners.png";
}

} // namespace
} // namespace fundara::testing
