#pragma once

#include "framework/classes/TComponent.h"
#include "framework/layout/LayoutTree.h"

#include <string_view>

namespace fundara::framework {

// Applies a stored layout to a root component that exists already (a form reading its own
// layout): the root takes the layout's name; every nested object is made from the class
// registry, owned by the root, placed in its enclosing object and bound to the root's field of
// its name. Properties are assigned in stored order while every component is loading, and then
// each component's Loaded runs, root first, in creation order. Throws LayoutError naming the line
// of an unknown class or property, a value of the wrong kind, or a handler the root lacks.
void ReadLayout(TComponent& root, const LayoutObject& layout);
void ReadLayout(TComponent& root, std::string_view text);

// Makes the root from the registry as well; the result is owned by `owner`, or by the caller
// when `owner` is null.
TComponent* CreateFromLayout(std::string_view text, TComponent* owner);

// Converts one stored value for one property of `target` and sets it; `root` is where event
// handlers are looked up.
void AssignLayoutValue(TObject& target, const TPropertyInfo& property, const LayoutValue& value,
                       TObject& root);

} // namespace fundara::framework
