/*
 * Handles component ownership, naming, loading state and free notification. An owner holds its
 * components by unique_ptr. Destruction tells every linked component first, then frees the owned
 * ones last-created first, then leaves its own owner's list. Notification passes inserts and
 * removals down through the owned components, and free-notification links are kept on both sides
 * so either side can drop them.
 */
#include "framework/classes/TComponent.h"

#include "framework/classes/TClassBuilder.h"
#include "platform/Exception.h"
#include "platform/system/TextCase.h"

#include <algorithm>
#include <cctype>

namespace fundara::framework {

using platform::Exception;

void TPersistent::Assign(const TPersistent& Source) {
    // The default refuses every source and names both classes.
    throw Exception("Cannot assign a " + Source.ClassName() + " to a " + ClassName());
}

FUNDARA_DEFINE_CLASS(TPersistent, [] {
    return TClassBuilder<TPersistent>("TPersistent", &TObject::StaticClass()).Build();
})

FUNDARA_DEFINE_CLASS(TComponent, [] {
    return TClassBuilder<TComponent>("TComponent", &TPersistent::StaticClass())
        .String("Name", &TComponent::Name, &TComponent::SetName, "TComponentName")
        .Integer("Tag", "Integer", &TComponent::Tag, &TComponent::SetTag)
        .Build();
})

TComponent::TComponent(TComponent* AOwner) {
    if (AOwner)
        AOwner->Insert(this);
}

TComponent::~TComponent() {
    // The flag is set before anything else, so whatever runs during teardown can see it.
    state_ |= csDestroying;
    // The loop runs over a copy because RemoveFreeNotification erases from freeNotifies_ while it
    // runs.
    for (TComponent* other : std::vector<TComponent*>(freeNotifies_)) {
        other->RemoveFreeNotification(this);
        other->Notification(this, TOperation::opRemove);
    }
    while (!components_.empty()) {
        // When last goes out of scope its destructor calls Remove on this owner, which no longer
        // finds it and, since the owner is being destroyed, sends no Notification.
        std::unique_ptr<TComponent> last = std::move(components_.back());
        components_.pop_back(); // gone from the list before its destructor looks for itself there
        last->state_ |= csDestroying;
    }
    if (owner_)
        owner_->Remove(this);
}

void TComponent::Destroying() {
    state_ |= csDestroying;
    for (const auto& component : components_)
        component->Destroying();
}

TComponent* TComponent::FindComponent(std::string_view name) const {
    // An empty name never matches, so unnamed components are never found and never clash.
    if (name.empty())
        return nullptr;
    for (const auto& component : components_)
        if (platform::EqualsIgnoringCase(component->name_, name))
            return component.get();
    return nullptr;
}

void TComponent::SetName(const std::string& NewName) {
    // An unchanged name returns early, so the duplicate check never finds the component itself.
    if (NewName == name_)
        return;
    // A name must start with a letter or underscore and continue with letters, digits or
    // underscores: "Edit1" passes and "1Edit" is refused. An empty name is allowed.
    const bool identifier =
        !NewName.empty() && (std::isalpha(static_cast<unsigned char>(NewName[0])) || NewName[0] == '_') &&
        std::all_of(NewName.begin(), NewName.end(),
                    [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_'; });
    if (!NewName.empty() && !identifier)
        throw Exception("'" + NewName + "' is not a valid component name");
    if (owner_ && owner_->FindComponent(NewName))
        throw Exception("A component named " + NewName + " already exists");
    name_ = NewName;
}

void TComponent::SetLoading(bool loading) {
    // Only the csLoading bit changes; the other flags stay.
    state_ = loading ? state_ | csLoading : state_ & ~unsigned(csLoading);
}

void TComponent::Loaded() {
    SetLoading(false);
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
    // A removed component leaves freeNotifies_, so it is not told again when this one goes.
    if (Operation == TOperation::opRemove)
        std::erase(freeNotifies_, AComponent);
    for (const auto& component : components_)
        if (component.get() != AComponent)
            component->Notification(AComponent, Operation);
}

void TComponent::FreeNotification(TComponent* AComponent) {
    // A null or self link is ignored. The link is added on both sides, and never twice.
    if (!AComponent || AComponent == this)
        return;
    if (std::find(freeNotifies_.begin(), freeNotifies_.end(), AComponent) == freeNotifies_.end())
        freeNotifies_.push_back(AComponent);
    if (std::find(AComponent->freeNotifies_.begin(), AComponent->freeNotifies_.end(), this) ==
        AComponent->freeNotifies_.end())
        AComponent->freeNotifies_.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
    std::erase(freeNotifies_, AComponent);
    if (AComponent)
        std::erase(AComponent->freeNotifies_, this);
}

void TComponent::SetParentComponent(TComponent*) {}

void TComponent::Insert(TComponent* component) {
    // The owner takes ownership here.
    components_.emplace_back(component);
    component->owner_ = this;
    Notification(component, TOperation::opInsert);
}

// The component leaves the list without being freed again: it is being destroyed already.
void TComponent::Remove(TComponent* component) {
    const auto it = std::find_if(components_.begin(), components_.end(),
                                 [component](const auto& owned) { return owned.get() == component; });
    if (it != components_.end()) {
        // release() before erase keeps the unique_ptr from deleting a component whose destructor
        // is already running.
        it->release();
        components_.erase(it);
    }
    component->owner_ = nullptr;
    // No notification is sent while the owner itself is going away.
    if (!HasState(csDestroying))
        Notification(component, TOperation::opRemove);
}

} // namespace fundara::framework
