#include "platform/kernel/global_memory.h"

#include <memory>
#include <utility>

#include "platform/base/handle_table.h"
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
    HandleTable<HGLOBAL, Block> blocks{0x3000};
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
    return h.blocks.add(std::move(block));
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
