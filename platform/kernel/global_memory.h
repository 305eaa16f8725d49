#pragma once
// Global memory blocks: movable, locked for direct access.

#include <cstddef>

#include "platform/base/types.h"

HGLOBAL GlobalAlloc(UINT flags, DWORD bytes);
// Resizes the block, keeping its bytes (and zeroing the new ones with GMEM_ZEROINIT); returns
// the block, or null with the block unchanged. A locked block is resized only with
// GMEM_MOVEABLE, as its bytes may move: lock it again for their new address.
HGLOBAL GlobalReAlloc(HGLOBAL block, DWORD bytes, UINT flags);
LPVOID GlobalLock(HGLOBAL block);
BOOL GlobalUnlock(HGLOBAL block);
HGLOBAL GlobalFree(HGLOBAL block);

namespace platform {

// While it lives, only the given number of further global allocations succeed; the rest fail
// as an exhausted heap would (tests of the callers' failure paths).
class ScopedGlobalAllocationLimit {
public:
    explicit ScopedGlobalAllocationLimit(int allowedAllocations);
    ~ScopedGlobalAllocationLimit();
    ScopedGlobalAllocationLimit(const ScopedGlobalAllocationLimit&) = delete;
    ScopedGlobalAllocationLimit& operator=(const ScopedGlobalAllocationLimit&) = delete;

private:
    int previous_;
};

// Number of global blocks not yet freed.
std::size_t LiveGlobalBlockCount();

} // namespace platform
