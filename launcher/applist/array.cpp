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
    if (!BlockHandle) {
        BlockHandle = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, newCapacity * sizeof(void*));
        Items = BlockHandle ? static_cast<void**>(GlobalLock(BlockHandle)) : nullptr;
        if (!Items) {
            if (BlockHandle)
                GlobalFree(BlockHandle);
            BlockHandle = nullptr;
            return 1;
        }
        Capacity = newCapacity;
        return 0;
    }
    // The block is resized where it stands when the heap has room after it, so a growth step
    // copies nothing; the used slots keep their places and the new ones come zero-filled. A
    // failed resize leaves the old block as it was, locked again.
    GlobalUnlock(BlockHandle);
    const bool grown
        = GlobalReAlloc(BlockHandle, newCapacity * sizeof(void*), GMEM_MOVEABLE | GMEM_ZEROINIT) != nullptr;
    Items = static_cast<void**>(GlobalLock(BlockHandle));
    if (!grown)
        return 1;
    Capacity = newCapacity;
    return 0;
}
