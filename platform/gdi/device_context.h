#pragma once
// Device contexts: what a drawing call draws on. A window's context draws on its client area
// (a private one for CS_OWNDC classes, kept for the window's life); the screen's context
// (GetDC with no window) draws over every window on the screen.

#include <optional>

#include "platform/base/types.h"
#include "platform/base/values/gdi.h"
#include "platform/host/canvas.h"

HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);
COLORREF SetTextColor(HDC dc, COLORREF colour);
COLORREF SetBkColor(HDC dc, COLORREF colour);
int SetBkMode(HDC dc, int mode);
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// LOGPIXELSX, LOGPIXELSY: the device pixels of an inch of text, 96 at the toolkit's scale 1.
int GetDeviceCaps(HDC dc, int index);

namespace platform {

struct DeviceContext {
    HWND window = nullptr; // null: the screen
    RECT clip;             // client coordinates
    bool privateToWindow = false;
    COLORREF textColour = RGB(0, 0, 0);
    COLORREF backgroundColour = RGB(255, 255, 255);
    int backgroundMode = OPAQUE;
    HGDIOBJ font = nullptr;
};

DeviceContext* FindDeviceContext(HDC dc);

// A context for painting a window, clipped to the area being painted.
HDC OpenPaintDC(HWND window, const RECT& area);

// A canvas on the context's window, or nothing for the screen or a window that is gone.
std::optional<host::Canvas> CanvasOf(const DeviceContext& context);

// 0xRRGGBB for a colour reference.
std::uint32_t ToRgb(COLORREF colour);

} // namespace platform
