// The tab order of a dialog: its controls in template order.
#include <algorithm>

#include "platform/base/values/window_styles.h"
#include "platform/user/dialog.h"
#include "platform/user/window.h"
#include "platform/user/window_record.h"

namespace {

bool isTabStop(HWND control)
{
    const auto style = static_cast<DWORD>(GetWindowLong(control, GWL_STYLE));
    return (style & WS_TABSTOP) && (style & WS_VISIBLE) && IsWindowEnabled(control);
}

} // namespace

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous)
{
    const auto* record = platform::FindWindowRecord(dialog);
    if (!record || record->children.empty())
        return nullptr;
    const auto& children = record->children;
    const auto count = static_cast<std::ptrdiff_t>(children.size());
    const auto position = std::find(children.begin(), children.end(), control);
    // Without a control to start from, the walk starts just outside the list.
    const std::ptrdiff_t start = position != children.end() ? position - children.begin() : previous ? 0 : count - 1;
    const std::ptrdiff_t step = previous ? -1 : 1;
    for (std::ptrdiff_t k = 1; k <= count; ++k) {
        const HWND candidate = children[static_cast<std::size_t>(((start + step * k) % count + count) % count)];
        if (isTabStop(candidate))
            return candidate;
    }
    return nullptr;
}
