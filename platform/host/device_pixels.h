#pragma once
// The one place where the platform's device pixels (X screen pixels, which window positions,
// monitors and metrics are counted in whatever the toolkit's scale factor) and the toolkit's
// logical pixels meet.

#include <QPointF>
#include <QRect>
#include <QRectF>

#include "platform/base/types.h"
#include "platform/host/scale.h"

class QFont;
class QPainter;
class QScreen;

namespace platform::host {

// A screen's rectangle in device pixels. The toolkit keeps each screen's top-left corner where
// the X server has it and scales only its size.
RECT DeviceRectOf(const QScreen& screen);
// A rectangle of a screen's logical space (its available geometry, say) in device pixels.
RECT ToDevice(const QScreen& screen, const QRect& logical);

// A point of the desktop in logical pixels, in device pixels, and back (exact for positions
// the host reports, which it took from device pixels).
POINT ToDevice(const QPointF& logical);
QPoint ToLogical(POINT device);

// Lengths inside a window: device pixels to logical ones and back.
QRect ToLogicalInWindow(const RECT& device);
QRectF ToDeviceInWindow(const QRectF& logical);

// A painter on a pixel store (which carries the scale factor as its pixel ratio) made to count
// in the store's device pixels.
void CountInDevicePixels(QPainter& painter);
// The font as large in device pixels as it shows in logical ones: for text drawn in, or measured
// for, device pixels.
QFont InDevicePixels(const QFont& font);

} // namespace platform::host
