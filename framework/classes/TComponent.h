#pragma once

#include "framework/classes/TPersistent.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fundara::framework {

enum TComponentStateFlag : unsigned {
    csLoading = 1 << 0,    // its layout is being read: setters store and wait for Loaded
    csDestroying = 1 << 1, // its destructor runs
    csDesigning = 1 << 2,  // in a form designer; never set in this program
};

enum class TOperation { opInsert, opRemove };

// A named part of a form. A component with an owner is owned by it: the owner frees it (last
// created first) and learns of its arrival and departure through Notification. Another
// component that keeps a pointer to it asks for FreeNotification, so that it hears when the
// component goes and can forget it.
class TComponent : public TPersistent {
    FUNDARA_CLASS()
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return owner_; }
    int ComponentCount() const { return int(components_.size()); }
    TComponent* Components(int index) const { return components_.at(size_t(index)).get(); }
    TComponent* FindComponent(std::string_view name) const;

    const std::string& Name() const { return name_; }
    // Throws Exception for a name that is no identifier or is taken among the owner's components.
    virtual void SetName(const std::string& NewName);
    int64_t Tag() const { return tag_; }
    void SetTag(int64_t Value) { tag_ = Value; }

    unsigned ComponentState() const { return state_; }
    bool HasState(TComponentStateFlag flag) const { return (state_ & flag) != 0; }
    void SetLoading(bool loading);
    // Marks the component and everything it owns as going away, before any of it is torn down:
    // what still happens meanwhile (a field losing the focus as its window goes) can tell.
    void Destroying();

    // Called once the whole layout is read and every property is set.
    virtual void Loaded();
    virtual void Notification(TComponent* AComponent, TOperation Operation);
    void FreeNotification(TComponent* AComponent);
    void RemoveFreeNotification(TComponent* AComponent);

    // Where a layout placed this component (its enclosing object); controls take it as parent.
    virtual void SetParentComponent(TComponent* Value);

private:
    void Insert(TComponent* component);
    void Remove(TComponent* component);

    TComponent* owner_ = nullptr;
    std::vector<std::unique_ptr<TComponent>> components_;
    std::vector<TComponent*> freeNotifies_;
    std::string name_;
    int64_t tag_ = 0;
    unsigned state_ = 0;
};

} // namespace fundara::framework
