/*
 * Defines the run-time metadata of collections and their items, neither creatable nor with
 * properties of its own, and runs the owned item list: Add asks the factory for a new item and
 * keeps it, and an item finds its index by scanning its collection.
 */
#include "framework/classes/TCollection.h"

#include "framework/classes/TClassBuilder.h"

namespace fundara::framework {

FUNDARA_DEFINE_CLASS(TCollectionItem, [] {
    return TClassBuilder<TCollectionItem>("TCollectionItem", &TPersistent::StaticClass()).Build();
})
FUNDARA_DEFINE_CLASS(TCollection, [] {
    return TClassBuilder<TCollection>("TCollection", &TPersistent::StaticClass()).Build();
})

int TCollectionItem::Index() const {
    // An item with no collection answers -1.
    return collection_ ? collection_->IndexOf(this) : -1;
}

TCollectionItem* TCollection::Add() {
    return items_.emplace_back(makeItem_(this)).get();
}

int TCollection::IndexOf(const TCollectionItem* item) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == item)
            return int(i);
    return -1;
}

} // namespace fundara::framework
