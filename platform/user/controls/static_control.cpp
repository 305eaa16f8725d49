/*
 * Draws static controls (texts, icons, filled rectangles and frames) with GDI calls, without a
 * host widget. Each window has a small state with its font and icon; its type and text are read
 * from the window at each painting, so a change needs only a repaint to show. The messages that
 * change text or icon therefore invalidate the window, and WM_PAINT picks the drawing by the type
 * bits of the style.
 */
#include "platform/user/controls/static_control.h"

#include <memory>
#include <string>

#include "platform/base/values/controls.h"
#include "platform/base/values/gdi.h"
#include "platform/base/values/messages.h"
#include "platform/base/values/system.h"
#include "platform/base/values/window_commands.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/drawing.h"
#include "platform/host/controls/static_control.h"
#include "platform/host/window_surface.h"
#include "platform/user/accessibility.h"
#include "platform/user/controls/control_table.h"
#include "platform/user/dialog_default_button.h"
#include "platform/user/icon.h"
#include "platform/user/load_icon.h"
#include "platform/user/messages.h"
#include "platform/user/metrics.h"
#include "platform/user/paint.h"
#include "platform/user/window.h"
#include "platform/user/window_record.h"

namespace platform {
namespace {

// Lets a unique_ptr own an icon handle, so that the icon is destroyed together with the state that
// loaded it.
struct IconRelease {
    void operator()(HICON__* icon) const { DestroyIcon(icon); }
};
using OwnedIcon = std::unique_ptr<HICON__, IconRelease>;

struct StaticState {
    HFONT font = nullptr;
    OwnedIcon loadedIcon; // the icon resource an SS_ICON static names
    // Not owned: it is either loadedIcon's handle or one given by STM_SETICON, which the control
    // does not destroy.
    HICON icon = nullptr; // the icon shown
};

ControlTable<StaticState>& statics()
{
    static ControlTable<StaticState> table;
    return table;
}

DWORD styleOf(HWND window) { return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)); }

DWORD typeOf(HWND window) { return styleOf(window) & SS_TYPEMASK; }

bool isFrame(DWORD type) { return type == SS_BLACKFRAME || type == SS_GRAYFRAME || type == SS_WHITEFRAME; }

LRESULT create(HWND window, const CREATESTRUCT& create)
{
    auto state = std::make_unique<StaticState>();
    const DWORD type = typeOf(window);
    // Without a name the control starts with no icon, keeps its given size and paints only its
    // background until STM_SETICON supplies one.
    if (type == SS_ICON && create.lpszName && *create.lpszName) {
        state->loadedIcon.reset(LoadIcon(create.hInstance, create.lpszName));
        state->icon = state->loadedIcon.get();
        // An icon static takes the size of an icon, whatever its template says.
        SetWindowPos(window, nullptr, 0, 0, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON),
            SWP_NOMOVE | SWP_NOZORDER);
    }
    // A frame paints just its four edges, so its surface is set up to match. Creation goes on even
    // when there is no surface.
    if (isFrame(type))
        if (auto* record = FindWindowRecord(window); record && record->surface)
            host::MakeSeeThroughFrame(*record->surface);
    // The state is entered last, so messages sent by the resizing above still go to the default
    // procedure.
    statics().add(window, std::move(state));
    return 0;
}

// GDI takes a system colour's index plus one in place of a brush handle; the one added keeps index
// 0 from looking like a null brush. No brush is created, so there is none to delete.
HBRUSH background() { return reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_WINDOW + 1)); }

UINT textFormat(DWORD style)
{
    UINT format = DT_EXPANDTABS;
    // The types are numbers and not separate flags, so they are compared whole. The three plain
    // alignments wrap at words; the remaining text types stay on one line.
    switch (style & SS_TYPEMASK) {
    case SS_CENTER: format |= DT_CENTER | DT_WORDBREAK; break;
    case SS_RIGHT: format |= DT_RIGHT | DT_WORDBREAK; break;
    case SS_LEFT: format |= DT_LEFT | DT_WORDBREAK; break;
    default: format |= DT_LEFT | DT_SINGLELINE; break;
    }
    // Without this flag DrawText takes "&" as the mark of an underlined letter, so "R&D" would
    // lose its ampersand.
    if (style & SS_NOPREFIX)
        format |= DT_NOPREFIX;
    return format;
}

void paintText(HWND window, HDC dc, const StaticState& state, RECT client)
{
    FillRect(dc, &client, background());
    // GetWindowText also writes a terminating null, hence the extra byte: "Name" needs 5 bytes,
    // and the resize to the returned 4 drops the null again.
    std::string text(static_cast<std::size_t>(GetWindowTextLength(window)) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowText(window, text.data(), static_cast<int>(text.size()))));
    SelectObject(dc, state.font);
    // The background is already filled, so the letters are drawn without a box of their own behind
    // them.
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, IsWindowEnabled(window) ? RGB(0, 0, 0) : RGB(128, 128, 128));
    DrawText(dc, text.c_str(), static_cast<int>(text.size()), &client, textFormat(styleOf(window)));
}

void paintFrame(HDC dc, RECT client, HBRUSH brush)
{
    // Right and bottom lie just outside a RECT, hence the - 1: in a client area of 10 by 6 the
    // lower edge covers row 5 and the right edge column 9. The inside is left unpainted.
    const RECT edges[] = {
        {client.left, client.top, client.right, client.top + 1},
        {client.left, client.bottom - 1, client.right, client.bottom},
        {client.left, client.top, client.left + 1, client.bottom},
        {client.right - 1, client.top, client.right, client.bottom},
    };
    for (const RECT& edge : edges)
        FillRect(dc, &edge, brush);
}

void paint(HWND window, const StaticState& state)
{
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    switch (typeOf(window)) {
    case SS_ICON:
        FillRect(dc, &client, background());
        if (state.icon)
            DrawIcon(dc, 0, 0, state.icon);
        break;
    case SS_BLACKRECT: FillRect(dc, &client, GetStockObject(BLACK_BRUSH)); break;
    case SS_GRAYRECT: FillRect(dc, &client, GetStockObject(GRAY_BRUSH)); break;
    case SS_WHITERECT: FillRect(dc, &client, GetStockObject(WHITE_BRUSH)); break;
    case SS_BLACKFRAME: paintFrame(dc, client, GetStockObject(BLACK_BRUSH)); break;
    case SS_GRAYFRAME: paintFrame(dc, client, GetStockObject(GRAY_BRUSH)); break;
    case SS_WHITEFRAME: paintFrame(dc, client, GetStockObject(WHITE_BRUSH)); break;
    default: paintText(window, dc, state, client); break;
    }
    // Must follow BeginPaint on every path, which is why the cases above break instead of
    // returning.
    EndPaint(window, &paint);
}

} // namespace

LRESULT StaticProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE)
        return create(window, *reinterpret_cast<const CREATESTRUCT*>(lParam));
    auto* state = statics().find(window);
    if (!state)
        return DefWindowProc(window, message, wParam, lParam);
    switch (message) {
    case WM_PAINT: paint(window, *state); return 0;
    case WM_SETTEXT:
        // The default procedure stores the new text first, because both the repaint and the
        // accessibility report need to find it in place.
        DefWindowProc(window, message, wParam, lParam);
        InvalidateRect(window, nullptr, TRUE);
        ReportTextChangeToAccessibility(window);
        return TRUE;
    case WM_SETFONT:
        state->font = reinterpret_cast<HFONT>(wParam);
        // A non-zero lParam asks for an immediate redraw; otherwise the new font shows at the next
        // painting.
        if (lParam)
            InvalidateRect(window, nullptr, TRUE);
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(state->font);
    case STM_SETICON: {
        // The previous icon goes back to the sender. If it is the one loaded at creation, the
        // control still owns it and destroys it with its state, so the sender must not.
        const HICON previous = state->icon;
        state->icon = reinterpret_cast<HICON>(wParam);
        InvalidateRect(window, nullptr, TRUE);
        return reinterpret_cast<LRESULT>(previous);
    }
    case STM_GETICON: return reinterpret_cast<LRESULT>(state->icon);
    case WM_GETDLGCODE: return DLGC_STATIC;
    case WM_SETFOCUS:
    // A focus change at a static has the parent's default button shown anew, and the default
    // procedure is not called.
    case WM_KILLFOCUS: ShowDefaultButtonFor(GetParent(window)); return 0;
    case WM_NCDESTROY: statics().remove(window); return DefWindowProc(window, message, wParam, lParam);
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}

} // namespace platform
