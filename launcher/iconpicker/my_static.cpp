/*
 * Paints the preview from the shared PreviewIcon, which the picker dialog sets before it
 * invalidates this control. EvPaint works out the centred position anew on each paint and lets a
 * scoped object open and close the paint cycle.
 */
#include "launcher/iconpicker/my_static.h"

#include "launcher/shell/program_state.h"
#include "platform/base/values/gdi.h"
#include "platform/base/values/system.h"
#include "platform/gdi/drawing.h"
#include "platform/user/icon.h"
#include "platform/user/metrics.h"
#include "platform/user/paint.h"
#include "platform/user/rect.h"
#include "platform/user/window.h"

namespace {

// One paint cycle of a window: BeginPaint on construction, EndPaint on destruction.
class PaintCycle {
public:
    explicit PaintCycle(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {}
    ~PaintCycle() { EndPaint(window_, &paint_); }
    // A copy would call EndPaint a second time for the same BeginPaint.
    PaintCycle(const PaintCycle&) = delete;
    PaintCycle& operator=(const PaintCycle&) = delete;

    HDC dc() const { return dc_; }

private:
    HWND window_;
    PAINTSTRUCT paint_;
    HDC dc_;
};

} // namespace

MyStatic::MyStatic(TWindow* parent, int resourceId, UINT textLength) : TStatic(parent, resourceId, textLength) {}

const TResponseTable& MyStatic::GetResponseTable() const
{
    static const TResponseTable table({ev::Paint(&MyStatic::EvPaint)}, &TStatic::ResponseTable());
    return table;
}

void MyStatic::EvPaint()
{
    const PaintCycle cycle(GetHandle());
    RECT client;
    GetClientRect(GetHandle(), &client);
    // A client area 48 wide and an icon 32 wide give an offset of 8; a smaller client area gives a
    // negative one.
    X = static_cast<std::int16_t>(client.left + (platform::Width(client) - GetSystemMetrics(SM_CXICON)) / 2);
    Y = static_cast<std::int16_t>(client.top + (platform::Height(client) - GetSystemMetrics(SM_CYICON)) / 2);
    // The ground is filled even without an icon, which wipes out the one drawn before.
    FillRect(cycle.dc(), &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    if (PreviewIcon)
        DrawIcon(cycle.dc(), X, Y, PreviewIcon);
}
