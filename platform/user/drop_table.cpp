#include "platform/user/drop_table.h"

#include <cstdint>
#include <unordered_map>
#include <utility>

namespace platform {
namespace {

struct DropTable {
    std::unordered_map<std::uintptr_t, DroppedFiles> drops;
    std::uintptr_t nextHandle = 0x1000;
};

DropTable& table()
{
    static DropTable instance;
    return instance;
}

} // namespace

HDROP CreateDrop(DroppedFiles drop)
{
    auto& t = table();
    const std::uintptr_t handle = t.nextHandle++;
    t.drops.emplace(handle, std::move(drop));
    return reinterpret_cast<HDROP>(handle);
}

const DroppedFiles* FindDrop(HDROP drop)
{
    auto& drops = table().drops;
    const auto found = drops.find(reinterpret_cast<std::uintptr_t>(drop));
    return found == drops.end() ? nullptr : &found->second;
}

bool DestroyDrop(HDROP drop) { return table().drops.erase(reinterpret_cast<std::uintptr_t>(drop)) != 0; }

std::size_t LiveDropCount() { return table().drops.size(); }

} // namespace platform
