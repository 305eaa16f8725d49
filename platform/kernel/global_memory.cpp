#include "platform/kernel/global_memory.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#include "platform/base/handle_table.h"
#include "platform/kernel/constants.h"

namespace platform {
namespace {

// Larger requests than this fail, as they would have on the original heap.
constexpr DWORD MaximumBlock = 64u * 1024u * 1024u;

struct FreeBytes {
    void operator()(unsigned char* bytes) const { std::free(bytes); }
};

// malloc'd, so that GlobalReAlloc can grow a block in place where the allocator has room.
struct Block {
    std::unique_ptr<unsigned char, FreeBytes> bytes;
    DWORD size = 0;
    DWORD capacity = 0; // what bytes holds: a block that grows takes room ahead of its size
    int lockCount = 0;
};

// Room for a block growing to bytes: half as much again as it had, so that a block grown a few
// bytes at a time (a list growing by a few slots among other allocations) moves a logarithmic
// number of times, not once per step.
DWORD grownCapacity(DWORD capacity, DWORD bytes)
{
    return std::min(MaximumBlock, std::max(bytes, capacity + capacity / 2));
}

struct GlobalHeap {
    HandleTable<HGLOBAL, Block> blocks{0x3000};
    int allocationsAllowed = -1; // negative: no limit
};

GlobalHeap& heap()
{
    static GlobalHeap instance;
    return instance;
}

// Counts one allocation against the limit; false when the heap is to act exhausted.
bool mayAllocate(DWORD bytes)
{
    auto& h = heap();
    if (bytes > MaximumBlock || h.allocationsAllowed == 0)
        return false;
    if (h.allocationsAllowed > 0)
        --h.allocationsAllowed;
    return true;
}

} // namespace

ScopedGlobalAllocationLimit::ScopedGlobalAllocationLimit(int allowedAllocations) : previous_(heap().allocationsAllowed)
{
    heap().allocationsAllowed = allowedAllocations;
}

ScopedGlobalAllocationLimit::~ScopedGlobalAllocationLimit() { heap().allocationsAllowed = previous_; }

std::size_t LiveGlobalBlockCount() { return heap().blocks.size(); }

} // namespace platform

HGLOBAL GlobalAlloc(UINT flags, DWORD bytes)
{
    if (!platform::mayAllocate(bytes))
        return nullptr;
    const std::size_t size = bytes ? bytes : 1;
    platform::Block block;
    block.bytes.reset(static_cast<unsigned char*>((flags & GMEM_ZEROINIT) ? std::calloc(size, 1) : std::malloc(size)));
    if (!block.bytes)
        return nullptr;
    block.size = bytes;
    block.capacity = static_cast<DWORD>(size);
    return platform::heap().blocks.add(std::move(block));
}

HGLOBAL GlobalReAlloc(HGLOBAL block, DWORD bytes, UINT flags)
{
    auto* found = platform::heap().blocks.find(block);
    // A locked block may only move when the caller allows it.
    if (!found || (found->lockCount > 0 && !(flags & GMEM_MOVEABLE)) || !platform::mayAllocate(bytes))
        return nullptr;
    if (bytes > found->capacity) {
        const DWORD capacity = platform::grownCapacity(found->capacity, bytes);
        auto* grown = static_cast<unsigned char*>(std::realloc(found->bytes.get(), capacity));
        if (!grown)
            return nullptr;
        static_cast<void>(found->bytes.release());
        found->bytes.reset(grown);
        found->capacity = capacity;
    }
    unsigned char* const grown = found->bytes.get();
    if ((flags & GMEM_ZEROINIT) && bytes > found->size)
        std::memset(grown + found->size, 0, bytes - found->size);
    found->size = bytes;
    return block;
}

LPVOID GlobalLock(HGLOBAL block)
{
    auto* found = platform::heap().blocks.find(block);
    if (!found)
        return nullptr;
    ++found->lockCount;
    return found->bytes.get();
}

BOOL GlobalUnlock(HGLOBAL block)
{
    auto* found = platform::heap().blocks.find(block);
    if (!found || found->lockCount == 0)
        return FALSE;
    return --found->lockCount > 0 ? TRUE : FALSE;
}

HGLOBAL GlobalFree(HGLOBAL block) { return platform::heap().blocks.remove(block) ? nullptr : block; }
