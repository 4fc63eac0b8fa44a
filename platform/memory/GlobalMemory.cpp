/*
 * Keeps byte blocks addressed by handle in one process-wide table. GlobalAlloc adds a block, and
 * the other calls look it up by handle, answering nullptr, FALSE or 0 when the handle names no
 * live block. GlobalLock raises a per-block lock count and GlobalUnlock lowers it; GlobalFree
 * removes the block whatever its count.
 */
#include "platform/memory/GlobalMemory.h"

#include "platform/HandleTable.h"

#include <memory>
#include <vector>

namespace fundara::platform {

namespace {

struct Block {
    std::vector<BYTE> bytes;
    int locks = 0;
};

HandleTable<Block>& blocks() {
    static HandleTable<Block> table;
    return table;
}

Block* find(HGLOBAL memory) {
    return blocks().Find(reinterpret_cast<uintptr_t>(memory));
}

} // namespace

HGLOBAL GlobalAlloc(UINT, SIZE_T bytes) {
    auto block = std::make_unique<Block>();
    // resize value-initializes the new bytes, so every block starts zeroed.
    block->bytes.resize(bytes);
    return reinterpret_cast<HGLOBAL>(blocks().Add(std::move(block)));
}

void* GlobalLock(HGLOBAL memory) {
    Block* block = find(memory);
    if (!block)
        return nullptr;
    ++block->locks;
    // An empty block still locks to a valid address, so that success is never mistaken for failure.
    static BYTE emptyBlock = 0;
    return block->bytes.empty() ? &emptyBlock : block->bytes.data();
}

BOOL GlobalUnlock(HGLOBAL memory) {
    Block* block = find(memory);
    if (!block || block->locks == 0)
        return FALSE;
    // With two locks, the first unlock leaves 1 and answers TRUE, and the second leaves 0 and
    // answers FALSE; any further unlock finds 0 and answers FALSE.
    return --block->locks > 0 ? TRUE : FALSE;
}

HGLOBAL GlobalFree(HGLOBAL memory) {
    return blocks().Remove(reinterpret_cast<uintptr_t>(memory)) ? nullptr : memory;
}

SIZE_T GlobalSize(HGLOBAL memory) {
    const Block* block = find(memory);
    return block ? block->bytes.size() : 0;
}

} // namespace fundara::platform
