/*
 * Keeps a window's willingness to take files as one bit of its extended style, and answers
 * questions about a drop by looking its handle up afresh in each call, so DragFinish has to come
 * last.
 */
#include "platform/shell/drag_drop.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/base/text.h"
#include "platform/base/values/window_styles.h"
#include "platform/user/drop_table.h"
#include "platform/user/window.h"

namespace {

constexpr UINT FileCountIndex = 0xFFFFFFFF;

} // namespace

void DragAcceptFiles(HWND window, BOOL accept)
{
    const auto style = static_cast<DWORD>(GetWindowLongPtr(window, GWL_EXSTYLE));
    const DWORD wanted = accept ? style | WS_EX_ACCEPTFILES : style & ~WS_EX_ACCEPTFILES;
    // A call that changes nothing leaves the style unwritten.
    if (wanted != style)
        SetWindowLongPtr(window, GWL_EXSTYLE, static_cast<std::intptr_t>(wanted));
}

UINT DragQueryFile(HDROP drop, UINT index, LPSTR buffer, UINT size)
{
    const auto* dropped = platform::FindDrop(drop);
    if (!dropped)
        return 0;
    // Must precede the range check, which this index would fail.
    if (index == FileCountIndex)
        return static_cast<UINT>(dropped->files.size());
    if (index >= dropped->files.size())
        return 0;
    const std::string& path = dropped->files[index];
    if (!buffer)
        return static_cast<UINT>(path.size());
    // The copy takes an int, so a size of 0xFFFFFFFF is cut to 2147483647 instead of turning
    // negative.
    const int room = static_cast<int>(std::min<UINT>(size, std::numeric_limits<int>::max()));
    return static_cast<UINT>(platform::CopyToBuffer(path, buffer, room));
}

BOOL DragQueryPoint(HDROP drop, POINT* point)
{
    const auto* dropped = platform::FindDrop(drop);
    if (!dropped || !point)
        return FALSE;
    *point = dropped->point;
    // The point is filled in even when the result is FALSE for a drop outside the client area.
    return dropped->inClient ? TRUE : FALSE;
}

void DragFinish(HDROP drop) { platform::DestroyDrop(drop); }
