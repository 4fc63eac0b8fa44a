#pragma once

// Blocks of memory passed by handle, as the clipboard takes and gives its data. A block is locked
// to reach its bytes; every block starts zeroed. Handles are generation-checked, so a freed
// block's handle locks to nullptr instead of reaching another block.

#include "platform/ApiTypes.h"

#include <cstddef>

namespace fundara::platform {

using HGLOBAL = HANDLE;
using SIZE_T = std::size_t;

constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;

HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);
void* GlobalLock(HGLOBAL memory);
// Answers TRUE while the block is still locked by another GlobalLock.
BOOL GlobalUnlock(HGLOBAL memory);
// Answers nullptr when the block was freed, the handle itself otherwise.
HGLOBAL GlobalFree(HGLOBAL memory);
SIZE_T GlobalSize(HGLOBAL memory);

} // namespace fundara::platform
