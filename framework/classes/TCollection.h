#pragma once

#include "framework/classes/TPersistent.h"

#include <functional>
#include <memory>
#include <vector>

namespace fundara::framework {

class TCollection;

// One item of a collection; it knows its collection, which owns it.
class TCollectionItem : public TPersistent {
    FUNDARA_CLASS()
public:
    explicit TCollectionItem(TCollection* Collection) : collection_(Collection) {}
    TCollection* Collection() const { return collection_; }
    int Index() const;

private:
    TCollection* collection_;
};

// An owned list of items of one class, as a layout stores them (<item ... end>).
class TCollection : public TPersistent {
    FUNDARA_CLASS()
public:
    using ItemFactory = std::function<std::unique_ptr<TCollectionItem>(TCollection*)>;
    explicit TCollection(ItemFactory makeItem) : makeItem_(std::move(makeItem)) {}

    TCollectionItem* Add();
    void Clear() { items_.clear(); }
    void Delete(int index) { items_.erase(items_.begin() + index); }
    int Count() const { return int(items_.size()); }
    TCollectionItem* Items(int index) const { return items_.at(size_t(index)).get(); }
    int IndexOf(const TCollectionItem* item) const;

private:
    ItemFactory makeItem_;
    std::vector<std::unique_ptr<TCollectionItem>> items_;
};

} // namespace fundara::framework
