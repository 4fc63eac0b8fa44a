/*
 * Registers TApplicationEvents as a creatable class with its two events, and keeps each instance
 * on the application's events list from construction to destruction, which is where the
 * application's message and exception dispatch finds it.
 */
#include "framework/forms/TApplicationEvents.h"

#include "framework/classes/TClassBuilder.h"

namespace fundara::framework {

FUNDARA_DEFINE_CLASS(TApplicationEvents, [] {
    return TClassBuilder<TApplicationEvents>("TApplicationEvents", &TComponent::StaticClass())
        .Creatable()
        .Event("OnMessage", &TApplicationEvents::OnMessage, "TMessageEvent")
        .Event("OnException", &TApplicationEvents::OnException, "TExceptionEvent")
        .Build();
})

TApplicationEvents::TApplicationEvents(TComponent* AOwner) : TComponent(AOwner) {
    Application()->AddEvents(this);
}

TApplicationEvents::~TApplicationEvents() {
    Application()->RemoveEvents(this);
}

} // namespace fundara::framework
