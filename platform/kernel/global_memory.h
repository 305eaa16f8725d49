#pragma once
// Global memory blocks: movable, locked for direct access.

#include <cstddef>

#include "platform/base/types.h"

HGLOBAL GlobalAlloc(UINT flags, DWORD bytes);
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
