#include "platform/kernel/global_memory.h"

#include <cstdint>
#include <map>
#include <memory>

#include "platform/kernel/constants.h"

namespace platform {
namespace {

// Larger requests than this fail, as they would have on the original heap.
constexpr DWORD MaximumBlock = 64u * 1024u * 1024u;

struct Block {
    std::unique_ptr<unsigned char[]> bytes;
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
    auto& h = platform::heap();
    if (bytes > platform::MaximumBlock || h.allocationsAllowed == 0)
        return nullptr;
    if (h.allocationsAllowed > 0)
        --h.allocationsAllowed;
    platform::Block block;
    block.bytes = (flags & GMEM_ZEROINIT) ? std::make_unique<unsigned char[]>(bytes ? bytes : 1)
                                          : std::make_unique_for_overwrite<unsigned char[]>(bytes ? bytes : 1);
    const auto handle = h.nextHandle++;
    h.blocks.emplace(handle, std::move(block));
    return reinterpret_cast<HGLOBAL>(handle);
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
