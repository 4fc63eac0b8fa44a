/*
 * Tests component ownership through a probe subclass that writes each notification and each
 * destruction into a shared event list. Other components are named through an address-to-label
 * table, because a component can be notified before its own constructor body has run or after its
 * destructor body has begun. Each test creates components under an owner and then checks the
 * owner's list, lookup by name, the order of notifications and frees, and the rules for names.
 */
#include "framework/classes/TComponent.h"
#include "platform/Exception.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace fundara::framework {
namespace {

// Shared by all tests here, so each test that checks events clears it first.
std::vector<std::string> events;
// Labels by address: a component is announced while its own constructor has not run yet and
// while its destructor is half done, when it cannot answer for itself.
std::map<const TComponent*, std::string> labels;

class TProbe : public TComponent {
public:
    // The label is stored only after the base constructor has already announced this probe to its
    // owner, so that insert notification arrives with no label to print.
    TProbe(TComponent* owner, std::string label) : TComponent(owner), label_(std::move(label)) {
        labels[this] = label_;
    }
    // The label is erased here, before the base destructor takes the probe out of its owner, so
    // the owner's remove notification carries no name.
    ~TProbe() override {
        events.push_back("free " + label_);
        labels.erase(this);
    }
    void Notification(TComponent* AComponent, TOperation Operation) override {
        // Checking with count before using operator[] keeps an unlabelled component from being
        // inserted into the table with an empty label.
        const std::string other = labels.count(AComponent) ? " " + labels[AComponent] : "";
        events.push_back(label_ + (Operation == TOperation::opInsert ? " hears insert" : " hears remove") +
                         other);
        // Forgetting the watched component on its remove notice is what lets the watcher drop its
        // pointer before the component is gone.
        if (Operation == TOperation::opRemove && AComponent == watched)
            watched = nullptr;
        TComponent::Notification(AComponent, Operation);
    }
    TComponent* watched = nullptr;

private:
    std::string label_;
};

// Trace: creating a and b each makes the owner hear an insert. Creating b also makes its sibling a
// hear one, with no name because b is still unlabelled. Leaving the scope runs the owner's
// destructor body first, then frees b before a.
TEST(Component, OwnerFreesWhatItOwnsLastCreatedFirst) {
    events.clear();
    {
        TProbe owner(nullptr, "owner");
        new TProbe(&owner, "a");
        new TProbe(&owner, "b");
        EXPECT_EQ(owner.ComponentCount(), 2);
    }
    // Siblings hear of each other; the new one is announced before it is fully made.
    EXPECT_EQ(events, (std::vector<std::string>{"owner hears insert", "owner hears insert", "a hears insert",
                                                "free owner", "free b", "free a"}));
}

TEST(Component, FreeingAnOwnedComponentLeavesItsOwnersList) {
    events.clear();
    TProbe owner(nullptr, "owner");
    auto* a = new TProbe(&owner, "a");
    a->SetName("First");
    // Looking up "FIRST" finds a component named "First", so lookup ignores case.
    EXPECT_EQ(owner.FindComponent("FIRST"), a);
    delete a;
    EXPECT_EQ(owner.ComponentCount(), 0);
    EXPECT_EQ(owner.FindComponent("First"), nullptr);
    EXPECT_EQ(events.back(), "owner hears remove"); // a is gone from the label table by then
}

TEST(Component, FreeNotificationLetsAWatcherForget) {
    events.clear();
    TProbe watcher(nullptr, "watcher");
    auto* menu = new TProbe(nullptr, "menu");
    watcher.watched = menu;
    watcher.FreeNotification(menu);
    delete menu;
    EXPECT_EQ(watcher.watched, nullptr);
    EXPECT_NE(std::find(events.begin(), events.end(), "watcher hears remove"), events.end());
}

// "Width" clashes with its sibling's "width" regardless of case, and a leading digit and a space
// are refused. An empty name is allowed, but FindComponent("") never finds a component by it.
TEST(Component, NamesAreIdentifiersUniqueAmongSiblings) {
    TProbe owner(nullptr, "owner");
    auto* a = new TProbe(&owner, "a");
    auto* b = new TProbe(&owner, "b");
    a->SetName("width");
    EXPECT_THROW(b->SetName("Width"), platform::Exception);
    EXPECT_THROW(b->SetName("2nd"), platform::Exception);
    EXPECT_THROW(b->SetName("a b"), platform::Exception);
    b->SetName("length");
    b->SetName("");
    EXPECT_EQ(b->Name(), "");
    EXPECT_EQ(owner.FindComponent(""), nullptr);
}

} // namespace
} // namespace fundara::framework
