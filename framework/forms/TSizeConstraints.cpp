/*
 * Publishes the four limits as integer properties and keeps each of them at zero or above, where
 * zero means no limit. Every setter goes through Change, which raises OnChange only when a value
 * really changes. Assign copies all four limits and then raises OnChange once. Constrain applies
 * the maximum first and the minimum last, so the minimum wins when the two conflict.
 */
#include "framework/forms/TSizeConstraints.h"

#include "framework/classes/TClassBuilder.h"

#include <algorithm>

namespace fundara::framework {

FUNDARA_DEFINE_CLASS(TSizeConstraints, [] {
    return TClassBuilder<TSizeConstraints>("TSizeConstraints", &TPersistent::StaticClass())
        .Integer("MaxHeight", "TConstraintSize", &TSizeConstraints::MaxHeight,
                 &TSizeConstraints::SetMaxHeight)
        .Integer("MaxWidth", "TConstraintSize", &TSizeConstraints::MaxWidth, &TSizeConstraints::SetMaxWidth)
        .Integer("MinHeight", "TConstraintSize", &TSizeConstraints::MinHeight,
                 &TSizeConstraints::SetMinHeight)
        .Integer("MinWidth", "TConstraintSize", &TSizeConstraints::MinWidth, &TSizeConstraints::SetMinWidth)
        .Build();
})

int TSizeConstraints::Constrain(int size, int minimum, int maximum) {
    // A maximum of 0 means no upper limit, so the cap is skipped.
    if (maximum > 0)
        size = std::min(size, maximum);
    // The minimum goes last and so beats a smaller maximum: size 500, minimum 300, maximum 200
    // gives min(500, 200) = 200, then max(200, 300) = 300.
    return std::max(size, minimum);
}

void TSizeConstraints::Change(int& field, int value) {
    // A negative value becomes 0, which is no limit, so setting -5 on a field that is already 0
    // changes nothing and raises no event.
    value = std::max(value, 0);
    if (value == field)
        return;
    field = value;
    if (OnChange)
        OnChange(this);
}

void TSizeConstraints::Assign(const TPersistent& Source) {
    const auto* source = dynamic_cast<const TSizeConstraints*>(&Source);
    // Anything that is not a TSizeConstraints goes to the base class.
    if (!source)
        return TPersistent::Assign(Source);
    minWidth_ = source->minWidth_;
    minHeight_ = source->minHeight_;
    maxWidth_ = source->maxWidth_;
    maxHeight_ = source->maxHeight_;
    // OnChange is raised once for all four fields, even if none of them differed.
    if (OnChange)
        OnChange(this);
}

} // namespace fundara::framework
