#include "launcher/applist/array.h"

#include <cstring>

#include "platform/kernel/constants.h"
#include "platform/kernel/global_memory.h"

ARRAY::ARRAY(BYTE initialCapacity, BYTE growthStep) : GrowBy(growthStep), Capacity(initialCapacity)
{
    BlockHandle = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, Capacity * sizeof(void*));
    if (BlockHandle)
        Items = static_cast<void**>(GlobalLock(BlockHandle));
    // Without a block the array holds nothing, so the first Add tries to grow one.
    if (!Items) {
        if (BlockHandle)
            GlobalFree(BlockHandle);
        BlockHandle = nullptr;
        Capacity = 0;
    }
}

ARRAY::~ARRAY()
{
    if (BlockHandle) {
        GlobalUnlock(BlockHandle);
        GlobalFree(BlockHandle);
    }
}

WORD ARRAY::Add(void* item)
{
    if (static_cast<DWORD>(ItemCount) >= Capacity && Grow() != 0)
        return 1;
    Items[ItemCount] = item;
    ++ItemCount;
    return 0;
}

WORD ARRAY::RemoveAt(DWORD index)
{
    if (index >= static_cast<DWORD>(ItemCount))
        return 0;
    --ItemCount;
    std::memmove(&Items[index], &Items[index + 1], (static_cast<DWORD>(ItemCount) - index) * sizeof(void*));
    return 1;
}

WORD ARRAY::Grow()
{
    const DWORD newCapacity = Capacity + GrowBy;
    // The used slots are copied in and only the rest is zeroed: the block ends up as a zero-filled
    // one with the slots copied, without writing the copied part twice.
    const HGLOBAL newBlock = GlobalAlloc(GMEM_MOVEABLE, newCapacity * sizeof(void*));
    if (!newBlock)
        return 1;
    auto* newItems = static_cast<void**>(GlobalLock(newBlock));
    if (!newItems) {
        GlobalFree(newBlock);
        return 1;
    }
    const auto used = static_cast<DWORD>(ItemCount);
    if (used > 0)
        std::memcpy(newItems, Items, used * sizeof(void*));
    std::memset(newItems + used, 0, (newCapacity - used) * sizeof(void*));
    if (BlockHandle) {
        GlobalUnlock(BlockHandle);
        GlobalFree(BlockHandle);
    }
    BlockHandle = newBlock;
    Items = newItems;
    Capacity = newCapacity;
    return 0;
}
