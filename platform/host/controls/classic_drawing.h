#pragma once
// The pieces the classic controls are drawn from: bevels, frames and the dotted focus mark.

#include <QColor>
#include <QRect>

class QPainter;

namespace platform::host {

QColor ClassicColour(std::uint32_t rgb);

// Lines depth pixels deep along the top and left edges (upperLeft) and along the bottom and
// right edges (lowerRight) of rect.
void DrawBevel(QPainter& painter, const QRect& rect, int depth, const QColor& upperLeft, const QColor& lowerRight);

// A one-pixel frame round rect; with cutCorners its four corner pixels are left out.
void DrawFrame(QPainter& painter, const QRect& rect, const QColor& line, bool cutCorners = false);

// Every other pixel along rect's edge, in the painter's pen.
void DrawDottedFrame(QPainter& painter, const QRect& rect);

} // namespace platform::host
