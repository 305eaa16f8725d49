#include "platform/user/window_record.h"

#include <cstdint>
#include <map>

#include "platform/base/values/system.h"
#include "platform/base/values/window_styles.h"
#include "platform/gdi/drawing_target.h"
#include "platform/host/window_surface.h"
#include "platform/user/metrics.h"
#include "platform/user/registered_class.h"
#include "platform/user/window.h"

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

// Drawing learns a window's surface, client area and class style from here.
class WindowDrawingTargets final : public DrawingTargets {
public:
    WindowDrawingTargets() { SetDrawingTargets(this); }

    std::optional<DrawingTarget> findDrawingTarget(HWND window) const override
    {
        DrawingTarget target;
        if (!window) {
            target.client = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
            return target;
        }
        auto* record = FindWindowRecord(window);
        if (!record)
            return std::nullopt;
        target.surface = record->surface.get();
        GetClientRect(window, &target.client);
        target.privateContext = record->windowClass && (record->windowClass->fields.style & CS_OWNDC);
        return target;
    }
};

const WindowDrawingTargets drawingTargets;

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
