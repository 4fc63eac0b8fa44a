#pragma once

#include <cstdint>
#include <initializer_list>

namespace fundara::framework {

// A set of the values of a small enumeration ([fsBold, fsItalic]), one bit per ordinal, so a
// stored layout can read and write it as a mask.
template <typename E> class TSet {
public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> values) {
        for (E value : values)
            Include(value);
    }
    constexpr explicit TSet(uint64_t mask) : mask_(mask) {}

    constexpr bool Contains(E value) const { return (mask_ & Bit(value)) != 0; }
    constexpr TSet& Include(E value) {
        mask_ |= Bit(value);
        return *this;
    }
    constexpr TSet& Exclude(E value) {
        mask_ &= ~Bit(value);
        return *this;
    }
    constexpr bool Empty() const { return mask_ == 0; }
    constexpr explicit operator uint64_t() const { return mask_; }
    friend constexpr bool operator==(TSet, TSet) = default;

private:
    static constexpr uint64_t Bit(E value) { return uint64_t(1) << int(value); }
    uint64_t mask_ = 0;
};

} // namespace fundara::framework
