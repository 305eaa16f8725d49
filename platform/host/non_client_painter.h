#pragma once
// Draws frames and captions in the classic look.

#include "platform/host/window_surface.h"

class QImage;

namespace platform::host {

void PaintNonClient(QImage& pixels, const NonClientLook& look);

} // namespace platform::host
