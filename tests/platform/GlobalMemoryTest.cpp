/*
 * Checks the global memory blocks: a GHND block starts zeroed and reports the size asked for, lock
 * counts decide what GlobalUnlock answers, a freed handle stops reaching memory even after another
 * allocation, and a zero-byte block still locks.
 */
#include "platform/memory/GlobalMemory.h"

#include <gtest/gtest.h>

namespace fundara::platform {
namespace {

TEST(GlobalMemory, ABlockStartsZeroedAndKeepsItsSize) {
    const HGLOBAL memory = GlobalAlloc(GHND, 16);
    EXPECT_EQ(GlobalSize(memory), 16u);
    const auto* bytes = static_cast<const BYTE*>(GlobalLock(memory));
    ASSERT_NE(bytes, nullptr);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(bytes[i], 0) << i;
    GlobalUnlock(memory);
    GlobalFree(memory);
}

TEST(GlobalMemory, UnlockAnswersWhetherLocksRemain) {
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, 4);
    // Unlocking a block that holds no lock answers FALSE.
    EXPECT_FALSE(GlobalUnlock(memory));
    GlobalLock(memory);
    GlobalLock(memory);
    // Two locks and one unlock leave one lock, so TRUE; the next unlock releases the last, so
    // FALSE.
    EXPECT_TRUE(GlobalUnlock(memory));
    EXPECT_FALSE(GlobalUnlock(memory));
    GlobalFree(memory);
}

TEST(GlobalMemory, AFreedBlocksHandleNoLongerReachesAnything) {
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, 8);
    EXPECT_EQ(GlobalFree(memory), nullptr);
    // A new allocation right after the free shows the stale handle still reaches nothing.
    const HGLOBAL next = GlobalAlloc(GMEM_MOVEABLE, 8);
    EXPECT_EQ(GlobalLock(memory), nullptr);
    EXPECT_EQ(GlobalSize(memory), 0u);
    // Freeing a stale handle fails and returns the handle itself.
    EXPECT_EQ(GlobalFree(memory), memory);
    GlobalFree(next);
}

TEST(GlobalMemory, AnEmptyBlockStillLocks) {
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, 0);
    EXPECT_NE(GlobalLock(memory), nullptr);
    GlobalUnlock(memory);
    GlobalFree(memory);
}

} // namespace
} // namespace fundara::platform
