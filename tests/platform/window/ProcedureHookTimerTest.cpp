/*
 * Checks procedure subclassing, CBT hooks and timers on the emulated desktop. Subclass swaps a
 * window's procedure for one made by MakeWindowProc, which records its name and forwards to the
 * procedure it replaced. Hooks installs WH_CBT hooks that record each call and pass it down the
 * chain, and unhooks them all at teardown. Timers tests drive the host's virtual clock and pump to
 * make WM_TIMER and timer callbacks happen.
 */
#include "platform/Exception.h"
#include "tests/platform/window/Desktop.h"

namespace fundara::platform::testing {
namespace {

using E = Expected;

class Procedures : public Desktop {
protected:
    Procedures() { RegisterLogged("Top", top); }
    MessageLog top;
};

// A subclass that records its name, then passes the message to the procedure it replaced.
struct Subclass {
    // Members are initialised in declaration order: `procedure` is made first, then
    // SetWindowLongPtr installs it and its return value, the previous procedure, becomes `saved`.
    // The lambda reads `saved` only when called, and it forwards every message, recording only
    // WM_USER + 1.
    Subclass(HWND hwnd, const char* name, std::vector<std::string>& calls)
        : procedure(MakeWindowProc([this, name, &calls](HWND h, UINT m, WPARAM w, LPARAM l) {
              if (m == WM_USER + 1)
                  calls.push_back(name);
              return CallWindowProc(saved, h, m, w, l);
          })),
          saved(reinterpret_cast<WNDPROC>(SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)))) {}
    // Only the made procedure is released; `saved` is not put back into the window, so tests
    // restore the chain themselves.
    ~Subclass() { ReleaseWindowProc(procedure); }
    WNDPROC procedure;
    WNDPROC saved;
};

TEST_F(Procedures, SubclassesChainAndComeOffLastInFirstOut) {
    const HWND hwnd = CreateTopLevel("Top", {0, 0, 200, 100});
    std::vector<std::string> calls;
    auto first = std::make_unique<Subclass>(hwnd, "first", calls);
    auto second = std::make_unique<Subclass>(hwnd, "second", calls);
    // The first subclass replaced the class's procedure and the second replaced the first's.
    EXPECT_EQ(first->saved, top.Procedure());
    EXPECT_EQ(second->saved, first->procedure);
    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> calls;
        WNDPROC current;
    };
    // Each step changes the chain and then expects the remaining subclasses to run newest first.
    // The logged class still gets the message with wParam 5 and lParam 6, because every subclass
    // forwards it unchanged.
    const std::vector<Step> steps{
        {"both installed", [] {}, {"second", "first"}, second->procedure},
        {"second removed",
         [&] { EXPECT_EQ(SetWindowLongPtr(hwnd, GWLP_WNDPROC, LONG_PTR(second->saved)), LONG_PTR(second->procedure)); },
         {"first"},
         first->procedure},
        {"first removed", [&] { SetWindowLongPtr(hwnd, GWLP_WNDPROC, LONG_PTR(first->saved)); }, {}, top.Procedure()},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        calls.clear();
        top.Clear();
        SendMessage(hwnd, WM_USER + 1, 5, 6);
        EXPECT_EQ(calls, step.calls);
        EXPECT_SEQUENCE(top, E::Sent(WM_USER + 1).W(5).L(6));
        EXPECT_EQ(GetWindowLongPtr(hwnd, GWLP_WNDPROC), LONG_PTR(step.current));
    }
}

// After the window is destroyed, the subclass procedure still runs when called directly and
// forwards to the class procedure. A released procedure returns 0 without running its function;
// before release the same call gives 42.
TEST_F(Procedures, SavedProceduresStayHarmlessAfterTheirWindowOrThemselvesAreGone) {
    const HWND hwnd = CreateTopLevel("Top", {0, 0, 200, 100});
    std::vector<std::string> calls;
    Subclass subclass(hwnd, "sub", calls);
    DestroyWindow(hwnd);
    top.Clear();
    EXPECT_EQ(CallWindowProc(subclass.procedure, hwnd, WM_USER + 1, 0, 0), 0);
    EXPECT_EQ(calls, std::vector<std::string>{"sub"});
    EXPECT_SEQUENCE(top, E::Sent(WM_USER + 1));
    const WNDPROC gone = MakeWindowProc([](HWND, UINT, WPARAM, LPARAM) -> LRESULT { return 42; });
    EXPECT_EQ(CallWindowProc(gone, nullptr, WM_NULL, 0, 0), 42);
    ReleaseWindowProc(gone);
    EXPECT_EQ(CallWindowProc(gone, nullptr, WM_NULL, 0, 0), 0);
}

// Program-defined message numbers go through send and post like system ones, and a pointer in
// lParam arrives unchanged.
TEST_F(Procedures, ProgramMessagesTravelLikeAnyOther) {
    const HWND hwnd = CreateTopLevel("Top", {0, 0, 200, 100});
    Pump();
    top.Clear();
    const UINT skinQuery = 0x2AAA, menuBarHeight = WM_APP + 1001;
    top.SetAnswer([&](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        return m == skinQuery ? std::optional<LRESULT>(1) : std::nullopt;
    });
    EXPECT_EQ(SendMessage(hwnd, skinQuery, 0, 0), 1);
    const LPARAM pointer = LPARAM(reinterpret_cast<intptr_t>(&top));
    PostMessage(hwnd, menuBarHeight, 0, pointer);
    Pump();
    EXPECT_SEQUENCE(top, E::Sent(skinQuery), E::Posted(menuBarHeight).L(pointer));
}

// The WM_USER posted first is retrieved first; then GetMessage returns FALSE for the quit and
// carries its code in wParam.
TEST_F(Procedures, PostQuitMessageEndsTheLoopWithItsCode) {
    const HWND hwnd = CreateTopLevel("Top", {0, 0, 200, 100});
    Pump();
    PostMessage(hwnd, WM_USER, 0, 0);
    PostQuitMessage(3);
    MSG msg;
    EXPECT_TRUE(GetMessage(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, WM_USER);
    EXPECT_FALSE(GetMessage(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.wParam, 3u);
}

class Hooks : public Procedures {
protected:
    ~Hooks() override {
        for (HHOOK hook : installed)
            UnhookWindowsHookEx(hook);
    }
    // The hook's handle is unknown until SetWindowsHookEx returns, so the lambda captures the
    // index the handle will take in `installed` and reads it from there when passing the call on.
    // This relies on the push_back that follows and on `installed` never being reordered. A
    // refused creation returns 1 without calling the next hook.
    HHOOK Install(const char* name) {
        const HHOOK hook = SetWindowsHookEx(
            WH_CBT,
            [this, name, self = installed.size()](int code, WPARAM w, LPARAM l) -> LRESULT {
                seen.push_back({name, code, w});
                if (code == HCBT_CREATEWND && refuse(reinterpret_cast<CBT_CREATEWND*>(l)->lpcs))
                    return 1;
                return CallNextHookEx(installed[self], code, w, l);
            },
            nullptr, GetCurrentThreadId());
        installed.push_back(hook);
        return hook;
    }
    // As the skin engine does: a size-grip scroll bar is refused.
    static bool refuse(const CREATESTRUCT* cs) {
        // Reads lpszClass as a string and refuses only a "ScrollBar" with style bit 0x10 whose
        // extended style is anything but exactly WS_EX_NOPARENTNOTIFY.
        return std::string(cs->lpszClass) == "ScrollBar" && (cs->style & 0x10) && cs->dwExStyle != WS_EX_NOPARENTNOTIFY;
    }
    struct Seen {
        std::string hook;
        int code;
        WPARAM wParam;
        bool operator==(const Seen&) const = default;
    };
    std::vector<HHOOK> installed;
    std::vector<Seen> seen;
};

// A refused creation returns null, the class's procedure gets no message, and the hook sees one
// HCBT_CREATEWND whose wParam is then no longer a window. Without the style bit the same creation
// succeeds.
TEST_F(Hooks, TheHookRefusesACreationBeforeTheWindowSeesAnything) {
    MessageLog bar;
    RegisterLogged("ScrollBar", bar);
    Install("outer");
    const HWND parent = CreateTopLevel("Top", {0, 0, 300, 200});
    seen.clear();
    EXPECT_EQ(CreateWindowEx(0, "ScrollBar", "", WS_CHILD | 0x10, 0, 0, 20, 20, parent, nullptr, nullptr, nullptr),
              nullptr);
    EXPECT_TRUE(bar.Entries().empty());
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].code, HCBT_CREATEWND);
    EXPECT_FALSE(IsWindow(reinterpret_cast<HWND>(seen[0].wParam)));
    EXPECT_NE(CreateWindowEx(0, "ScrollBar", "", WS_CHILD, 0, 0, 20, 20, parent, nullptr, nullptr, nullptr), nullptr);
}

// The newer hook runs first and reaches the older one through CallNextHookEx, for the activation
// and then for the focus change. After unhooking, only the older hook remains.
TEST_F(Hooks, HooksFormAChainAndSeeActivations) {
    const HWND a = CreateTopLevel("Top", {0, 0, 300, 200});
    const HWND b = CreateTopLevel("Top", {50, 50, 350, 250});
    Install("older");
    const HHOOK newer = Install("newer");
    seen.clear();
    SetActiveWindow(a);
    EXPECT_EQ(seen, (std::vector<Seen>{{"newer", HCBT_ACTIVATE, WPARAM(a)},
                                       {"older", HCBT_ACTIVATE, WPARAM(a)},
                                       {"newer", HCBT_SETFOCUS, WPARAM(a)},
                                       {"older", HCBT_SETFOCUS, WPARAM(a)}}));
    UnhookWindowsHookEx(newer);
    seen.clear();
    SetActiveWindow(b);
    EXPECT_EQ(seen, (std::vector<Seen>{{"older", HCBT_ACTIVATE, WPARAM(b)}, {"older", HCBT_SETFOCUS, WPARAM(b)}}));
    EXPECT_EQ(GetActiveWindow(), b);
}

// This hook watches every thread (thread id 0) and is stored in `installed` so teardown unhooks
// it. Answering 1 to HCBT_ACTIVATE cancels the click's activation, so b, created last, stays
// active.
TEST_F(Hooks, AHookThatAnswersNonZeroKeepsTheActiveWindow) {
    const HWND a = CreateTopLevel("Top", {0, 0, 300, 200});
    const HWND b = CreateTopLevel("Top", {50, 50, 350, 250});
    installed.push_back(SetWindowsHookEx(
        WH_CBT,
        [&](int code, WPARAM w, LPARAM l) -> LRESULT {
            if (code == HCBT_ACTIVATE) {
                const auto* cbt = reinterpret_cast<const CBTACTIVATESTRUCT*>(l);
                seen.push_back({cbt->fMouse ? "mouse" : "program", code, w});
                return 1;
            }
            return 0;
        },
        nullptr, 0));
    host.Click(OnClient(a, 5, 5));
    Pump();
    EXPECT_EQ(seen, (std::vector<Seen>{{"mouse", HCBT_ACTIVATE, WPARAM(a)}}));
    EXPECT_EQ(GetActiveWindow(), b);
}

class Timers : public Procedures {};

// With a 100 ms timer, the clock reaches 99, 100, 150, 500 and 600. Only one WM_TIMER is sent at
// 500 although several periods have passed. A second KillTimer on the same id fails.
TEST_F(Timers, ATimerFiresWhenTheVirtualClockReachesItAndOnlyOnceWhenLate) {
    const HWND hwnd = CreateTopLevel("Top", {0, 0, 200, 100});
    Pump();
    SetTimer(hwnd, 7, 100, nullptr);
    struct Step {
        uint64_t advance;
        size_t ticks;
    };
    for (const Step& step : std::vector<Step>{{99, 0}, {1, 1}, {50, 0}, {350, 1}, {100, 1}}) {
        top.Clear();
        host.AdvanceClock(step.advance);
        Pump();
        EXPECT_EQ(top.EntriesOf(WM_TIMER).size(), step.ticks) << "after " << step.advance << " ms more";
    }
    EXPECT_EQ(top.EntriesOf(WM_TIMER).at(0).wParam, 7u);
    EXPECT_TRUE(KillTimer(hwnd, 7));
    EXPECT_FALSE(KillTimer(hwnd, 7));
    top.Clear();
    host.AdvanceClock(1000);
    Pump();
    EXPECT_TRUE(top.EntriesOf(WM_TIMER).empty());
}

// Global because a timer callback is a plain function and cannot capture the test's state.
std::vector<UINT_PTR> callbackTicks;
void onTick(HWND, UINT message, UINT_PTR id, DWORD) {
    if (message == WM_TIMER)
        callbackTicks.push_back(id);
}

// Timers without a window get distinct generated ids. GetMessage advances the virtual clock to the
// next due timer: 250 (first), 400 (second), 500 (first again), ending at 500. With no timer left
// and an empty queue, GetMessage throws instead of waiting.
TEST_F(Timers, ACallbackTimerIsCalledFromTheMessageLoopWhichWaitsOnTheClock) {
    callbackTicks.clear();
    const UINT_PTR first = SetTimer(nullptr, 0, 250, onTick);
    const UINT_PTR second = SetTimer(nullptr, 0, 400, onTick);
    EXPECT_NE(first, second);
    MSG msg;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(GetMessage(&msg, nullptr, 0, 0));
        DispatchMessage(&msg);
    }
    EXPECT_EQ(callbackTicks, (std::vector<UINT_PTR>{first, second, first}));
    EXPECT_EQ(host.Now(), 500u);
    KillTimer(nullptr, first);
    KillTimer(nullptr, second);
    EXPECT_THROW(GetMessage(&msg, nullptr, 0, 0), Exception);
}

// With the window destroyed, a clock far past the 10 ms period leaves nothing in the queue.
TEST_F(Timers, DestroyingTheWindowKillsItsTimers) {
    const HWND hwnd = CreateTopLevel("Top", {0, 0, 200, 100});
    SetTimer(hwnd, 1, 10, nullptr);
    DestroyWindow(hwnd);
    host.AdvanceClock(100);
    MSG msg;
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
}

} // namespace
} // namespace fundara::platform::testing
