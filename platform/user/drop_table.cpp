/*
 * Keeps batches of dropped files under handles, each from CreateDrop until DestroyDrop, in one
 * table that is built on first use and shared by these functions.
 */
#include "platform/user/drop_table.h"

#include <utility>

#include "platform/base/handle_table.h"

namespace platform {
namespace {

HandleTable<HDROP, DroppedFiles>& table()
{
    static HandleTable<HDROP, DroppedFiles> instance(0x1000);
    return instance;
}

} // namespace

HDROP CreateDrop(DroppedFiles drop) { return table().add(std::move(drop)); }

const DroppedFiles* FindDrop(HDROP drop) { return table().find(drop); }

bool DestroyDrop(HDROP drop) { return table().remove(drop); }

std::size_t LiveDropCount() { return table().size(); }

} // namespace platform
