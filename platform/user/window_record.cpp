#include "platform/user/window_record.h"

#include <cstdint>
#include <map>

#include "platform/host/window_surface.h"
#include "platform/base/values/window_styles.h"

namespace platform {
namespace {

struct WindowTable {
    std::map<std::uintptr_t, std::unique_ptr<WindowRecord>> records;
    std::uintptr_t nextHandle = 0x100;
};

WindowTable& table()
{
    static WindowTable instance;
    return instance;
}

} // namespace

WindowRecord::WindowRecord() = default;
WindowRecord::~WindowRecord() = default;

bool WindowRecord::isChild() const { return (style & WS_CHILD) != 0; }

WindowRecord* FindWindowRecord(HWND window)
{
    auto& records = table().records;
    const auto found = records.find(reinterpret_cast<std::uintptr_t>(window));
    return found == records.end() ? nullptr : found->second.get();
}

WindowRecord& AddWindowRecord(std::unique_ptr<WindowRecord> record)
{
    auto& t = table();
    const auto handle = t.nextHandle++;
    record->handle = reinterpret_cast<HWND>(handle);
    return *t.records.emplace(handle, std::move(record)).first->second;
}

void RemoveWindowRecord(HWND window) { table().records.erase(reinterpret_cast<std::uintptr_t>(window)); }

std::vector<HWND> TopLevelWindows()
{
    std::vector<HWND> result;
    for (const auto& [handle, record] : table().records)
        if (!record->isChild())
            result.push_back(record->handle);
    return result;
}

HWND TopLevelOf(HWND window)
{
    auto* record = FindWindowRecord(window);
    while (record && record->isChild())
        record = FindWindowRecord(record->parent);
    return record ? record->handle : nullptr;
}

} // namespace platform
