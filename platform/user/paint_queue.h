#pragma once
// Finding the next window that needs painting, once the queue has nothing else.

#include <optional>

#include "platform/user/messages.h"

namespace platform {

// WM_PAINT (WM_PAINTICON for a minimised window with a class icon) for the first visible
// window with an invalid region, or nothing.
std::optional<MSG> NextPaintMessage();

} // namespace platform
