#include "platform/kernel/global_memory.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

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
    int lockCount = 0;
};

struct GlobalHeap {
    std::map<std::uintptr_t, Block> blocks;
    std::uintptr_t nextHandle = 0x3000;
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

ScopedGlobalAllocationLimit::ScopedGlobalAllocationLimit(int allowedAllocations)
    : previous_(heap().allocationsAllowed)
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
    auto& h = platform::heap();
    const auto handle = h.nextHandle++;
    h.blocks.emplace(handle, std::move(block));
    return reinterpret_cast<HGLOBAL>(handle);
}

HGLOBAL GlobalReAlloc(HGLOBAL block, DWORD bytes, UINT flags)
{
    auto& blocks = platform::heap().blocks;
    const auto found = blocks.find(reinterpret_cast<std::uintptr_t>(block));
    // A locked block may only move when the caller allows it.
    if (found == blocks.end() || (found->second.lockCount > 0 && !(flags & GMEM_MOVEABLE))
        || !platform::mayAllocate(bytes))
        return nullptr;
    auto& existing = found->second;
    auto* grown = static_cast<unsigned char*>(std::realloc(existing.bytes.get(), bytes ? bytes : 1));
    if (!grown)
        return nullptr;
    existing.bytes.release();
    existing.bytes.reset(grown);
    if ((flags & GMEM_ZEROINIT) && bytes > existing.size)
        std::memset(grown + existing.size, 0, bytes - existing.size);
    existing.size = bytes;
    return block;
}

LPVOID GlobalLock(HGLOBAL block)
{
    auto& blocks = platform::heap().blocks;
    const auto found = blocks.find(reinterpret_cast<std::uintptr_t>(block));
    if (found == blocks.end())
        return nullptr;
    ++found->second.lockCount;
    return found->second.bytes.get();
}

BOOL GlobalUnlock(HGLOBAL block)
{
    auto& blocks = platform::heap().blocks;
    const auto found = blocks.find(reinterpret_cast<std::uintptr_t>(block));
    if (found == blocks.end() || found->second.lockCount == 0)
        return FALSE;
    return --found->second.lockCount > 0 ? TRUE : FALSE;
}

HGLOBAL GlobalFree(HGLOBAL block)
{
    return platform::heap().blocks.erase(reinterpret_cast<std::uintptr_t>(block)) ? nullptr : block;
}
