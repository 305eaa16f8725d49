/*
 * Places each record in a fixed global block beside the block's own handle, so that freeing one
 * needs nothing but the record pointer.
 */
#include "launcher/applist/app_data_memory.h"

#include <new>
#include <type_traits>

#include "platform/kernel/constants.h"
#include "platform/kernel/global_memory.h"

namespace {

// The record comes first, so a pointer to it is a pointer to its block.
struct AppDataBlock {
    AppData record;
    HGLOBAL handle;
};
// Standard layout is what lets FreeAppData cast a record pointer back to its block.
static_assert(std::is_standard_layout_v<AppDataBlock>);

} // namespace

AppData* AllocateAppData()
{
    const HGLOBAL handle = GlobalAlloc(GMEM_FIXED, sizeof(AppDataBlock));
    if (!handle)
        return nullptr;
    void* memory = GlobalLock(handle);
    if (!memory) {
        GlobalFree(handle);
        return nullptr;
    }
    auto* block = new (memory) AppDataBlock{AppData{}, handle};
    return &block->record;
}

void FreeAppData(AppData* record)
{
    if (!record)
        return;
    auto* block = reinterpret_cast<AppDataBlock*>(record);
    // Read before the destructor ends the block's life, since unlocking and freeing still need it.
    const HGLOBAL handle = block->handle;
    block->~AppDataBlock();
    GlobalUnlock(handle);
    GlobalFree(handle);
}
