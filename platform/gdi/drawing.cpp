/*
 * Carries out drawing calls by turning a device context handle into its record, then into a canvas
 * on the context's window. Colours travel as COLORREF values until ToRgb converts them just before
 * the canvas is called. Brushes are plain numbers rather than objects, so filling decodes the
 * handle to get a colour. Text measuring and drawing both take the font selected into the context.
 */
#include "platform/gdi/drawing.h"

#include <cstdint>
#include <cstring>

#include "platform/base/values/gdi.h"
#include "platform/base/values/system.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/dialog_font.h"
#include "platform/host/canvas.h"
#include "platform/host/screen_outline.h"

namespace platform {
namespace {

// Stock handles are numbered from here upwards; a system colour brush, index + 1, must stay below
// it for BrushColour to tell the two apart.
constexpr std::uintptr_t StockObjectBase = 0x5000;

// A negative length means the text ends at its null character.
int textLength(LPCSTR text, int length) { return length < 0 ? static_cast<int>(std::strlen(text)) : length; }

} // namespace

COLORREF BrushColour(HBRUSH brush)
{
    const auto value = reinterpret_cast<std::uintptr_t>(brush);
    // (HBRUSH)(COLOR_BTNFACE + 1) lies below the base, so it skips the switch and 1 is taken off
    // again to give COLOR_BTNFACE.
    if (value >= StockObjectBase) {
        switch (static_cast<int>(value - StockObjectBase)) {
        case WHITE_BRUSH: return RGB(255, 255, 255);
        case LTGRAY_BRUSH: return RGB(192, 192, 192);
        case GRAY_BRUSH: return RGB(128, 128, 128);
        case DKGRAY_BRUSH: return RGB(64, 64, 64);
        case BLACK_BRUSH: return RGB(0, 0, 0);
        default: return RGB(255, 255, 255);
        }
    }
    return GetSysColor(static_cast<int>(value) - 1);
}

} // namespace platform

HGDIOBJ GetStockObject(int object)
{
    return reinterpret_cast<HGDIOBJ>(platform::StockObjectBase + static_cast<std::uintptr_t>(object));
}

COLORREF GetSysColor(int index)
{
    switch (index) {
    case COLOR_BACKGROUND: return RGB(0, 128, 128);
    case COLOR_WINDOWTEXT: return RGB(0, 0, 0);
    case COLOR_BTNFACE: return RGB(192, 192, 192);
    case COLOR_WINDOW:
    default: return RGB(255, 255, 255);
    }
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush)
{
    const auto* context = platform::FindDeviceContext(dc);
    if (!context || !rect)
        return 0;
    // Checked before BrushColour, whose default case would paint this brush white.
    if (reinterpret_cast<std::uintptr_t>(brush) == platform::StockObjectBase + NULL_BRUSH)
        return 1;
    if (auto canvas = platform::CanvasOf(*context))
        canvas->fillRect(*rect, platform::ToRgb(platform::BrushColour(brush)));
    return 1;
}

int DrawText(HDC dc, LPCSTR text, int length, RECT* rect, UINT format)
{
    const auto* context = platform::FindDeviceContext(dc);
    if (!context || !text || !rect)
        return 0;
    auto canvas = platform::CanvasOf(*context);
    if (!canvas)
        return 0;
    const std::string_view shown(text, static_cast<std::size_t>(platform::textLength(text, length)));
    const auto* font = platform::FontDescriptionOf(context->font);
    const SIZE extent = canvas->textExtent(shown, font);
    // Measuring only: nothing is drawn. With left 10, top 20 and an extent of 50 by 16, right
    // becomes 60, bottom 36, and 16 is returned.
    if (format & DT_CALCRECT) {
        rect->right = rect->left + extent.cx;
        rect->bottom = rect->top + extent.cy;
        return extent.cy;
    }
    platform::host::TextLook look;
    look.colour = platform::ToRgb(context->textColour);
    look.background = platform::ToRgb(context->backgroundColour);
    look.opaque = context->backgroundMode == OPAQUE;
    look.font = font;
    canvas->drawText(shown, *rect, format, look);
    return extent.cy;
}

// Measures on a canvas built from null pointers, so unlike DrawText it needs no canvas from the
// context.
BOOL GetTextExtentPoint(HDC dc, LPCSTR text, int length, SIZE* size)
{
    const auto* context = platform::FindDeviceContext(dc);
    if (!context || !text || !size)
        return FALSE;
    const std::string_view measured(text, static_cast<std::size_t>(platform::textLength(text, length)));
    *size = platform::host::Canvas(nullptr, nullptr, POINT{}, RECT{})
                .textExtent(measured, platform::FontDescriptionOf(context->font));
    return TRUE;
}

void DrawFocusRect(HDC dc, const RECT* rect)
{
    const auto* context = platform::FindDeviceContext(dc);
    if (!context || !rect)
        return;
    // Handled first because CanvasOf gives nothing for the screen.
    if (!context->window) {
        platform::host::ToggleScreenOutline(*rect);
        return;
    }
    if (auto canvas = platform::CanvasOf(*context))
        canvas->invertDottedFrame(*rect);
}
