/*
 * Runs a small program end to end on the headless host. A logged "Form" window holds two fields
 * and a button whose procedures are plain functions wrapped by MakeWindowProc. Steps queued with
 * WhenIdle click, type, Tab, press Space, drag the caption, minimise and restore the form,
 * snapshot and save the screen, then send Alt+F4. The test's own GetMessage loop runs until the
 * form's WM_DESTROY posts quit; the test then checks the exit code, the single command, the last
 * WM_SIZE and pixels of the snapshot.
 */
#include "platform/gdi/PngFile.h"
#include "platform/paint/PaintTarget.h"
#include "tests/platform/window/Desktop.h"

#include <filesystem>

namespace fundara::platform::testing {
namespace {

constexpr COLORREF formColor = RGB(212, 208, 200);
constexpr COLORREF fieldColor = RGB(255, 255, 255);
constexpr COLORREF buttonColor = RGB(0, 128, 0);
constexpr int buttonId = 100;

// Fills what is being painted with one colour: the drawing calls come with the device contexts.
void paintIn(HWND hwnd, COLORREF color) {
    PAINTSTRUCT paint;
    // BeginPaint comes first, so the target's clip is the region being painted and nothing outside
    // it is filled.
    BeginPaint(hwnd, &paint);
    const PaintTarget target = CurrentPaintTarget(hwnd);
    for (const RECT& r : target.clip.Rects())
        for (LONG y = r.top; y < r.bottom; ++y)
            for (LONG x = r.left; x < r.right; ++x)
                target.surface->SetColor(x, y, color);
    EndPaint(hwnd, &paint);
}

// Tab moves the focus to the next child of the same parent, round to the first.
void focusNext(HWND hwnd) {
    // There is no next window after the last sibling, so the focus wraps to the first; here it
    // goes from width to length to calculate.
    const HWND next = GetWindow(hwnd, GW_HWNDNEXT);
    SetFocus(next ? next : GetWindow(hwnd, GW_HWNDFIRST));
}

LRESULT fieldProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    switch (m) {
    case WM_LBUTTONDOWN:
        SetFocus(h);
        return 0;
    case WM_KEYDOWN:
        if (w == VK_TAB)
            focusNext(h);
        return 0;
    case WM_CHAR: {
        // Control characters are skipped, such as the one a translated Tab may bring.
        if (w < ' ')
            return 0;
        char text[64];
        // Appends to the current text, so typing "12" goes "" to "1" to "12".
        const int length = GetWindowText(h, text, sizeof text);
        text[length] = char(w);
        text[length + 1] = '\0';
        SetWindowText(h, text);
        return 0;
    }
    case WM_PAINT:
        paintIn(h, fieldColor);
        return 0;
    default:
        return DefWindowProc(h, m, w, l);
    }
}

LRESULT buttonProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    switch (m) {
    case WM_LBUTTONDOWN:
        SetFocus(h);
        return 0;
    case WM_KEYDOWN:
        if (w == VK_TAB)
            focusNext(h);
        return 0;
    case WM_KEYUP:
        // The button fires on Space's key-up, posting WM_COMMAND with its id in the low word to
        // its parent.
        if (w == VK_SPACE)
            PostMessage(GetParent(h), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(h), 0), LPARAM(h));
        return 0;
    case WM_PAINT:
        paintIn(h, buttonColor);
        return 0;
    default:
        return DefWindowProc(h, m, w, l);
    }
}

class HeadlessProgram : public Desktop {
protected:
    HeadlessProgram() {
        RegisterLogged("Form", form);
        // WM_DESTROY posts quit to end the test's loop, and WM_COMMAND ids are recorded before
        // default handling. Only WM_PAINT is answered here.
        form.SetAnswer([this](HWND h, UINT m, WPARAM w, LPARAM) -> std::optional<LRESULT> {
            if (m == WM_DESTROY)
                PostQuitMessage(0);
            if (m == WM_COMMAND)
                commands.push_back(LOWORD(w));
            if (m != WM_PAINT)
                return std::nullopt;
            paintIn(h, formColor);
            return 0;
        });
        using Procedure = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
        for (auto [name, procedure] : {std::pair<const char*, Procedure>{"Field", fieldProc}, std::pair<const char*, Procedure>{"Button", buttonProc}}) {
            WNDCLASS windowClass;
            windowClass.lpszClassName = name;
            windowClass.lpfnWndProc = MakeWindowProc(procedure);
            // Kept so the destructor can release each wrapped procedure.
            procedures.push_back(windowClass.lpfnWndProc);
            RegisterClass(windowClass);
        }
    }
    ~HeadlessProgram() override {
        // Windows are destroyed before their procedures are released, so no window is left calling
        // a released procedure.
        ResetWindowSystem();
        for (WNDPROC procedure : procedures)
            ReleaseWindowProc(procedure);
    }
    std::string TextOf(HWND hwnd) {
        char text[64];
        GetWindowText(hwnd, text, sizeof text);
        return text;
    }
    // Offset from the window's outer corner, frame included, unlike OnClient.
    POINT OnWindow(HWND hwnd, LONG x, LONG y) {
        RECT rect;
        GetWindowRect(hwnd, &rect);
        return {rect.left + x, rect.top + y};
    }

    MessageLog form;
    std::vector<WNDPROC> procedures;
    std::vector<WORD> commands;
};

TEST_F(HeadlessProgram, ClickTypeTabMoveMinimiseRestoreAndSnapshotThroughTheMessageLoop) {
    const HWND main = CreateWindowEx(0, "Form", "Fundara v.1.0", WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 348, 138,
                                     606, 602, nullptr, nullptr, nullptr, nullptr);
    const HWND width = CreateChild("Field", main, {72, 24, 121, 45}, 1);
    const HWND length = CreateChild("Field", main, {224, 24, 273, 45}, 2);
    const HWND calculate = CreateChild("Button", main, {488, 544, 593, 570}, buttonId);
    // CreateChild gives children the text "Child"; clearing it makes typed text start empty.
    SetWindowText(width, "");
    SetWindowText(length, "");
    ShowWindow(main, SW_SHOW);
    UpdateWindow(main);

    Bitmap screen;
    host.WhenIdle([&] {
        // The click gives the width field the focus, so the typing goes there.
        host.Click(OnClient(width, 5, 5));
        host.TypeText("12");
        host.TypeKey(VK_TAB);
        host.TypeText("3.5");
        host.TypeKey(VK_TAB);
        // After two Tabs the focus is on the button, which Space presses.
        host.TypeKey(VK_SPACE);
    });
    host.WhenIdle([&] {
        EXPECT_EQ(GetFocus(), calculate);
        EXPECT_EQ(TextOf(width), "12");
        EXPECT_EQ(TextOf(length), "3.5");
        const POINT caption = OnWindow(main, 300, 10);
        // Drags the caption by (50, 40), the move the probes below allow for.
        host.Drag(caption, {caption.x + 50, caption.y + 40});
    });
    // Clicks a caption button; the next step expects the form to be minimised.
    host.WhenIdle([&] { host.Click(OnWindow(main, 606 - 3 - 2 - 16 - 2 - 16 - 8, 12)); });
    host.WhenIdle([&] {
        EXPECT_TRUE(IsIconic(main));
        ShowWindow(main, SW_RESTORE); // as the host's task bar does when its button is clicked
    });
    host.WhenIdle([&] {
        screen = host.ComposeScreen();
        SavePng(screen, FUNDARA_BINARY_DIR "/windowing-program.png");
        // Alt+F4 closes and destroys the form, whose WM_DESTROY posts quit.
        host.PressKey(VK_MENU);
        host.TypeKey(VK_F4);
        host.ReleaseKey(VK_MENU);
    });

    MSG msg;
    // GetMessage returns 0 on WM_QUIT, leaving in msg.wParam the code given to PostQuitMessage.
    while (GetMessage(&msg, nullptr, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }

    EXPECT_EQ(msg.wParam, 0u);
    EXPECT_FALSE(IsWindow(main));
    EXPECT_EQ(commands, std::vector<WORD>{buttonId});
    // The last resize must be the restore that followed the minimise.
    EXPECT_EQ(form.EntriesOf(WM_SIZE).back().wParam, SIZE_RESTORED);
    ASSERT_EQ(screen.Width(), 1280);
    // Moved by (50, 40): the form's client area starts at (348 + 50 + 3, 138 + 40 + 3 + 19).
    const POINT client{401, 200};
    struct Probe {
        POINT at;
        COLORREF color;
    };
    // Probes in the form, inside each field (224 + 48 = 272 lies within 224..273), on the button,
    // and two on the desktop: 60 to the left of the client area, and 600 below its top, past the
    // window's bottom at 178 + 602 = 780.
    for (const Probe& probe : {Probe{{client.x + 10, client.y + 10}, formColor},
                               Probe{{client.x + 72 + 5, client.y + 24 + 5}, fieldColor},
                               Probe{{client.x + 224 + 48, client.y + 24 + 20}, fieldColor},
                               Probe{{client.x + 490, client.y + 550}, buttonColor},
                               Probe{{client.x - 60, client.y}, HeadlessHost::DesktopColor},
                               Probe{{client.x + 10, client.y + 600}, HeadlessHost::DesktopColor}})
        EXPECT_EQ(screen.ColorAt(probe.at.x, probe.at.y), probe.color) << probe.at.x << "," << probe.at.y;
    // The PNG must have been written with real content.
    EXPECT_GT(std::filesystem::file_size(FUNDARA_BINARY_DIR "/windowing-program.png"), 1000u);
}

} // namespace
} // namespace fundara::platform::testing
