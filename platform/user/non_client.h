#pragma once
// The non-client area: frame and caption sizes, what the platform draws there, hit testing,
// and keeping a window's host surface in step with its record.

#include "platform/base/types.h"

namespace platform {

struct WindowRecord;

enum class NonClientArea { Client, Caption, SystemMenuBox, Frame, Outside };

// Frame and caption widths of a window: left, top, right, bottom.
RECT NonClientInsets(const WindowRecord& record);

// The client rectangle in window coordinates (relative to the window's top-left corner).
RECT ClientAreaInWindow(const WindowRecord& record);

NonClientArea HitTest(const WindowRecord& record, POINT screen);

// Puts the record's position, visibility, caption and frame onto its host surface.
void SyncSurface(WindowRecord& record);

// Redraws the frame and caption (after a title or activation change).
void RepaintNonClient(WindowRecord& record);

} // namespace platform
