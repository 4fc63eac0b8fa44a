/*
 * Tests the timer against the fixture's simulated clock. Wait advances the host's time and then
 * pumps messages, so ticks happen at exact virtual milliseconds. Each test has one timer with no
 * owner, freed with the fixture. Application is global, so handlers set on it are removed again
 * within the test that sets them.
 */
#include "FormFixture.h"
#include "framework/classes/TClassBuilder.h"
#include "framework/controls/StandardClasses.h"
#include "framework/forms/TTimer.h"
#include "framework/layout/LayoutReader.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace fundara::framework {
namespace {

class TimerTest : public testing::FormFixture {
protected:
    void SetUp() override { timer = std::make_unique<TTimer>(nullptr); }
    void Wait(uint64_t milliseconds) {
        host.AdvanceClock(milliseconds);
        Pump();
    }
    std::unique_ptr<TTimer> timer;
};

TEST_F(TimerTest, TheLoopWaitsForEachTickAndOnTimerRunsOnIt) {
    const uint64_t start = host.Now();
    std::vector<uint64_t> ticks;
    timer->SetInterval(250);
    // Each tick records the virtual time since the start. The third tick ends Run, so the loop
    // stops after 750 ms.
    timer->OnTimer = [&](TObject*) {
        ticks.push_back(host.Now() - start);
        if (ticks.size() == 3)
            Application()->Terminate();
    };
    Application()->Run();
    EXPECT_EQ(ticks, (std::vector<uint64_t>{250, 500, 750}));
}

TEST_F(TimerTest, EnabledAndIntervalStartAndStopIt) {
    int count = 0;
    timer->OnTimer = [&](TObject*) { ++count; };
    timer->SetInterval(100);
    struct Step {
        const char* what;
        std::function<void(TTimer&)> change;
        uint64_t wait;
        int count;
    };
    // Tracing: a tick at 100 ms; 50 ms more is not due; after another 250 ms, 300 ms have passed
    // since the last tick but it fires once; disabled, 300 ms bring nothing; enabled again, it
    // ticks after a full 100 ms; interval 0 stops it; the new 400 ms interval starts counting
    // again, so 300 ms bring nothing and 100 ms more bring the fourth tick.
    const Step steps[] = {
        {"running", [](TTimer&) {}, 100, 1},
        {"not due yet", [](TTimer&) {}, 50, 1},
        {"late: once, not twice", [](TTimer&) {}, 250, 2},
        {"disabled", [](TTimer& t) { t.SetEnabled(false); }, 300, 2},
        {"enabled again", [](TTimer& t) { t.SetEnabled(true); }, 100, 3},
        {"interval 0 stops it", [](TTimer& t) { t.SetInterval(0); }, 1000, 3},
        {"a longer interval", [](TTimer& t) { t.SetInterval(400); }, 300, 3},
        {"which restarts it", [](TTimer&) {}, 100, 4},
    };
    for (const Step& step : steps) {
        step.change(*timer);
        Wait(step.wait);
        EXPECT_EQ(count, step.count) << step.what;
    }
}

TEST_F(TimerTest, AFreedTimerRunsNoMore) {
    int count = 0;
    timer->SetInterval(100);
    timer->OnTimer = [&](TObject*) { ++count; };
    Wait(100);
    timer.reset();
    Wait(500);
    EXPECT_EQ(count, 1);
}

TEST_F(TimerTest, AnExceptionInOnTimerIsReportedAndTheTimerGoesOn) {
    std::vector<std::string> reported;
    // The handler checks that the timer is reported as the sender of the error.
    Application()->OnException = [&](TObject* Sender, const std::string& message) {
        EXPECT_EQ(Sender, timer.get());
        reported.push_back(message);
    };
    int count = 0;
    timer->SetInterval(100);
    timer->OnTimer = [&](TObject*) {
        if (++count == 1)
            throw std::runtime_error("first tick fails");
    };
    Wait(100);
    Wait(100);
    // Removed before the asserts, because the handler captures locals of this test.
    Application()->OnException = nullptr;
    EXPECT_EQ(reported, std::vector<std::string>{"first tick fails"});
    EXPECT_EQ(count, 2);
}

// A form class whose published Tick method and clock field let a layout attach a timer's OnTimer
// and receive the timer object by name.
class TTickForm : public TForm {
    FUNDARA_CLASS()
public:
    using TForm::TForm;
    void Tick(TObject*) { ++ticks; }
    TTimer* clock = nullptr;
    int ticks = 0;
};

// The names given to the builder are the ones the layout text must use: "Tick" for the handler and
// "clock" for the field.
FUNDARA_DEFINE_CLASS(TTickForm, [] {
    return TClassBuilder<TTickForm>("TTickForm", &TForm::StaticClass())
        .Method("Tick", &TTickForm::Tick)
        .Field("clock", &TTickForm::clock)
        .Build();
})

TEST_F(TimerTest, ATimerInALayoutStartsWithItsStoredInterval) {
    RegisterFrameworkClasses();
    // The class must be registered before the layout naming TTickForm is read.
    TClassRegistry::Instance().Register(TTickForm::StaticClass());
    TTickForm form(nullptr);
    ReadLayout(form, R"(object Ticking: TTickForm
  object clock: TTimer
    Interval = 40
    OnTimer = Tick
  end
end
)");
    ASSERT_NE(form.clock, nullptr);
    EXPECT_EQ(form.clock->Interval(), 40);
    EXPECT_TRUE(form.clock->Enabled());
    Wait(40);
    Wait(40);
    // The stored interval starts the timer enabled, so two 40 ms waits give exactly two ticks.
    EXPECT_EQ(form.ticks, 2);
}

} // namespace
} // namespace fundara::framework
