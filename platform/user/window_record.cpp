#include "platform/user/window_record.h"

#include "platform/base/handle_table.h"
#include "platform/base/values/system.h"
#include "platform/base/values/window_styles.h"
#include "platform/gdi/drawing_target.h"
#include "platform/host/window_surface.h"
#include "platform/user/metrics.h"
#include "platform/user/registered_class.h"
#include "platform/user/window.h"

namespace platform {
namespace {

using WindowTable = HandleTable<HWND, std::unique_ptr<WindowRecord>>;

WindowTable& table()
{
    // Never destroyed, as the toolkit's application object is not: the records hold toolkit
    // widgets, which cannot go once the toolkit's own statics are gone, and the toolkit ends the
    // program from inside its event handling when the X server goes away.
    static auto* const instance = new WindowTable(0x100);
    return *instance;
}

// The live top-level windows in creation order, kept as windows come and go so that asking for
// them costs no walk of the whole table.
std::vector<HWND>& topLevels()
{
    static std::vector<HWND> instance;
    return instance;
}

// Drawing learns a window's surface, client area and class style from here.
class WindowDrawingTargets final : public DrawingTargets {
public:
    WindowDrawingTargets() { SetDrawingTargets(this); }

    std::optional<DrawingTarget> findDrawingTarget(HWND window) const override
    {
        DrawingTarget target;
        // A null window stands for the screen: the target gets the screen's size, and no surface
        // is assigned.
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

// Exists for its constructor, which registers it before any drawing asks for a window.
const WindowDrawingTargets drawingTargets;

} // namespace

// Defined here because destroying the surface's unique_ptr needs the complete WindowSurface type,
// which the header only declares.
WindowRecord::WindowRecord() = default;
WindowRecord::~WindowRecord() = default;

bool WindowRecord::isChild() const { return (style & WS_CHILD) != 0; }

// The pointer must not be kept across a call that can destroy the window; look the handle up again
// instead.
WindowRecord* FindWindowRecord(HWND window)
{
    const auto* found = table().find(window);
    return found ? found->get() : nullptr;
}

WindowRecord& AddWindowRecord(std::unique_ptr<WindowRecord> record)
{
    WindowRecord& added = *record;
    added.handle = table().add(std::move(record));
    if (!added.isChild())
        topLevels().push_back(added.handle);
    return added;
}

void RemoveWindowRecord(HWND window)
{
    const auto* record = FindWindowRecord(window);
    if (!record)
        return;
    if (!record->isChild())
        std::erase(topLevels(), window);
    table().remove(window);
}

std::vector<HWND> TopLevelWindows() { return topLevels(); }

// A broken chain, where the window or one of its ancestors has no record, gives null.
HWND TopLevelOf(HWND window)
{
    auto* record = FindWindowRecord(window);
    while (record && record->isChild())
        record = FindWindowRecord(record->parent);
    return record ? record->handle : nullptr;
}

} // namespace platform
