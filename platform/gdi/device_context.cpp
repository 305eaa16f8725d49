/*
 * Keeps the device contexts behind HDC handles and hands them out for windows. A context holds a
 * window, a clip rectangle and drawing attributes, but no surface: CanvasOf looks the surface up
 * through the registered DrawingTargets each time it is called. GetDC makes a new context per
 * call, or returns the lasting one of a window that has a private context, and ReleaseDC discards
 * the former and keeps the latter. SetDrawingTargets has to come first, since without targets no
 * window can be found.
 */
#include "platform/gdi/device_context.h"

#include <map>
#include <utility>

#include "platform/base/handle_table.h"
#include "platform/base/values/gdi.h"
#include "platform/gdi/drawing_target.h"
#include "platform/host/scale.h"
#include "platform/host/window_surface.h"

namespace platform {
namespace {

struct ContextTable {
    HandleTable<HDC, DeviceContext> contexts{0x2000};
    // Window to its lasting context; the context itself is in contexts, so a lookup takes both
    // tables.
    std::map<HWND, HDC> privateContexts;
};

ContextTable& table()
{
    static ContextTable instance;
    return instance;
}

// Not owned: whoever registers the targets must keep them alive while they are registered.
const DrawingTargets* registeredTargets = nullptr;

RECT wholeClient(HWND window)
{
    const auto target = FindDrawingTarget(window);
    return target ? target->client : RECT{};
}

HDC newContext(HWND window, bool privateToWindow)
{
    DeviceContext context;
    context.window = window;
    context.clip = wholeClient(window);
    context.privateToWindow = privateToWindow;
    return table().contexts.add(context);
}

} // namespace

void SetDrawingTargets(const DrawingTargets* targets) { registeredTargets = targets; }

std::optional<DrawingTarget> FindDrawingTarget(HWND window)
{
    if (!registeredTargets)
        return std::nullopt;
    return registeredTargets->findDrawingTarget(window);
}

DeviceContext* FindDeviceContext(HDC dc) { return table().contexts.find(dc); }

HDC OpenPaintDC(HWND window, const RECT& area)
{
    const HDC dc = GetDC(window);
    // Narrows the clip that GetDC set to the whole client area. On a private context this lasts
    // until the next GetDC for the window.
    if (auto* context = FindDeviceContext(dc))
        context->clip = area;
    return dc;
}

std::optional<host::Canvas> CanvasOf(const DeviceContext& context)
{
    const auto target = FindDrawingTarget(context.window);
    if (!target || !target->surface)
        return std::nullopt;
    return target->surface->clientCanvas(context.clip);
}

// COLORREF has red in its lowest byte, the result has it in the highest of three: 0x112233 becomes
// 0x332211.
std::uint32_t ToRgb(COLORREF colour) { return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF); }

} // namespace platform

int GetDeviceCaps(HDC dc, int index)
{
    if (!platform::FindDeviceContext(dc) || (index != LOGPIXELSX && index != LOGPIXELSY))
        return 0;
    // Both axes give the same answer: 96 pixels per inch put through the host's scale.
    return platform::host::ScaledLength(96);
}

HDC GetDC(HWND window)
{
    using namespace platform;
    // A null window passes and gets an ordinary context; a window without a drawing target gets a
    // null handle.
    const auto target = window ? FindDrawingTarget(window) : std::nullopt;
    if (window && !target)
        return nullptr;
    if (target && target->privateContext) {
        auto& privateContexts = table().privateContexts;
        // A handle value is never reused, so an entry of a destroyed window is merely stale.
        if (const auto found = privateContexts.find(window); found != privateContexts.end()) {
            if (auto* context = FindDeviceContext(found->second)) {
                // Only the clip is reset, undoing what OpenPaintDC may have set; colours, mode and
                // font carry over from the last use.
                context->clip = wholeClient(window);
                return found->second;
            }
        }
        const HDC dc = newContext(window, true);
        privateContexts[window] = dc;
        return dc;
    }
    return newContext(window, false);
}

int ReleaseDC(HWND, HDC dc)
{
    auto* context = platform::FindDeviceContext(dc);
    if (!context)
        return 0;
    // A private context stays in the table with its attributes for the next GetDC, and the call
    // still reports success.
    if (!context->privateToWindow)
        platform::table().contexts.remove(dc);
    return 1;
}

namespace platform {
namespace {

// Sets one attribute of a context and returns what it was; an unknown context gives nothing.
template <class Value> Value exchangeAttribute(HDC dc, Value DeviceContext::*attribute, Value value)
{
    auto* context = FindDeviceContext(dc);
    return context ? std::exchange(context->*attribute, value) : Value{};
}

} // namespace
} // namespace platform

COLORREF SetTextColor(HDC dc, COLORREF colour)
{
    return platform::exchangeAttribute(dc, &platform::DeviceContext::textColour, colour);
}

COLORREF SetBkColor(HDC dc, COLORREF colour)
{
    return platform::exchangeAttribute(dc, &platform::DeviceContext::backgroundColour, colour);
}

int SetBkMode(HDC dc, int mode)
{
    return platform::exchangeAttribute(dc, &platform::DeviceContext::backgroundMode, mode);
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object)
{
    return platform::exchangeAttribute(dc, &platform::DeviceContext::font, object);
}
