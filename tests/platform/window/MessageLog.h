#pragma once

// Message-sequence tables: a window procedure that records what it receives (message, sent or
// posted, wParam, lParam) before the default handling, and a comparison with a table of expected
// rows, some of which may be optional.

#include "platform/Windowing.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fundara::platform::testing {

struct Logged {
    HWND hwnd;
    UINT message;
    bool sent;
    WPARAM wParam;
    LPARAM lParam;
};

class Expected {
public:
    static Expected Sent(UINT message) { return Expected(message, true); }
    static Expected Posted(UINT message) { return Expected(message, false); }
    Expected& W(WPARAM value) { wParam_ = value; return *this; }
    Expected& L(LPARAM value) { lParam_ = value; return *this; }
    Expected& On(HWND hwnd) { hwnd_ = hwnd; return *this; }
    Expected& Optional() { optional_ = true; return *this; }

    bool Matches(const Logged& logged) const;
    bool IsOptional() const { return optional_; }
    std::string Describe() const;

private:
    Expected(UINT message, bool sent) : message_(message), sent_(sent) {}
    UINT message_;
    bool sent_;
    std::optional<WPARAM> wParam_;
    std::optional<LPARAM> lParam_;
    std::optional<HWND> hwnd_;
    bool optional_ = false;
};

using Answer = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

class MessageLog {
public:
    MessageLog();
    ~MessageLog();
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    // Records, then answers with `answer` when it has an answer, else with DefWindowProc.
    WNDPROC Procedure() const { return procedure_; }
    void SetAnswer(Answer answer) { answer_ = std::move(answer); }
    void Ignore(std::initializer_list<UINT> messages) { ignored_.insert(messages); }
    void Clear() { entries_.clear(); }
    const std::vector<Logged>& Entries() const { return entries_; }
    std::vector<Logged> EntriesOf(UINT message) const;

private:
    LRESULT Receive(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    WNDPROC procedure_;
    Answer answer_;
    std::set<UINT> ignored_;
    std::vector<Logged> entries_;
};

// Empty when the log follows the table; otherwise both, side by side, for the failure message.
std::string CompareSequence(const std::vector<Logged>& actual, const std::vector<Expected>& table);
std::string MessageName(UINT message);

#define EXPECT_SEQUENCE(log, ...) EXPECT_EQ(::fundara::platform::testing::CompareSequence((log).Entries(), {__VA_ARGS__}), "")

} // namespace fundara::platform::testing
