#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace fundara::platform {

// Objects behind handles live in a table; a handle is the slot's index and the slot's generation
// packed into one pointer-sized value. Freeing a slot bumps its generation, so every handle to
// the old object stops resolving instead of reaching whatever takes the slot next. Index 0 is
// never used, so a null handle never resolves.
template <typename Object> class HandleTable {
public:
    HandleTable() : slots_(1) {}

    uintptr_t Add(std::unique_ptr<Object> object) {
        size_t index = FreeSlot();
        Slot& slot = slots_[index];
        slot.object = std::move(object);
        return Pack(uint32_t(index), slot.generation);
    }

    Object* Find(uintptr_t handle) const {
        const auto index = size_t(handle & 0xFFFFFFFFu);
        const auto generation = uint32_t(handle >> 32);
        if (index == 0 || index >= slots_.size())
            return nullptr;
        const Slot& slot = slots_[index];
        return slot.generation == generation ? slot.object.get() : nullptr;
    }

    // Returns the object so that the caller decides when it dies (after its last messages).
    std::unique_ptr<Object> Remove(uintptr_t handle) {
        if (!Find(handle))
            return nullptr;
        Slot& slot = slots_[size_t(handle & 0xFFFFFFFFu)];
        ++slot.generation;
        free_.push_back(uint32_t(handle & 0xFFFFFFFFu));
        return std::move(slot.object);
    }

    template <typename Visit> void ForEach(Visit visit) const {
        for (size_t i = 1; i < slots_.size(); ++i)
            if (slots_[i].object)
                visit(Pack(uint32_t(i), slots_[i].generation), *slots_[i].object);
    }

private:
    struct Slot {
        std::unique_ptr<Object> object;
        uint32_t generation = 1;
    };

    static uintptr_t Pack(uint32_t index, uint32_t generation) {
        return (uintptr_t(generation) << 32) | index;
    }

    size_t FreeSlot() {
        if (free_.empty()) {
            slots_.emplace_back();
            return slots_.size() - 1;
        }
        const uint32_t index = free_.back();
        free_.pop_back();
        return index;
    }

    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

} // namespace fundara::platform
