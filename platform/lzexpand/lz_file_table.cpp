/*
 * Hands out handles counting up from 1 over one process-wide map; a pointer from Find stays valid
 * while other files come and go, until its own entry is erased.
 */
#include "platform/lzexpand/lz_file_table.h"

#include <utility>

namespace platform {

LzFileTable& LzFileTable::Instance()
{
    static LzFileTable table;
    return table;
}

HFILE LzFileTable::Add(LzOpenFile file)
{
    const HFILE handle = nextHandle_++;
    files_.emplace(handle, std::move(file));
    return handle;
}

LzOpenFile* LzFileTable::Find(HFILE handle)
{
    const auto found = files_.find(handle);
    return found == files_.end() ? nullptr : &found->second;
}

void LzFileTable::Remove(HFILE handle) { files_.erase(handle); }

} // namespace platform
