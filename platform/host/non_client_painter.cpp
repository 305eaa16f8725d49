/*
 * Paints a window's frame first, then the caption inside it, and last the title in whatever room
 * the system-menu box leaves. The thickness of each part comes from the insets in the look, so
 * these must match the frame kind and caption they are given with. Nothing is drawn inside the
 * client area.
 */
#include "platform/host/non_client_painter.h"

#include <algorithm>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRegion>

#include "platform/host/device_pixels.h"
#include "platform/host/host_text.h"
#include "platform/host/look.h"

namespace platform::host {
namespace {

QColor colour(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

// Draws four filled strips that lie wholly inside the rectangle. QRect's bottom() is its last row,
// hence the + 1: with rows 0 to 9 and a width of 2, the lower strip starts at row 8.
void frameRect(QPainter& painter, const QRect& rect, const QColor& line, int width = 1)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::NoBrush);
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), width), line);
    painter.fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), line);
    painter.fillRect(QRect(rect.left(), rect.top(), width, rect.height()), line);
    painter.fillRect(QRect(rect.right() - width + 1, rect.top(), width, rect.height()), line);
}

// The system-menu box: a grey square with the classic white bar and its black shadow.
void paintSystemMenuBox(QPainter& painter, const QRect& box)
{
    painter.fillRect(box, colour(colours::LightGrey));
    // In a box 18 pixels wide the bar is 10 wide and starts 4 pixels in.
    const int barWidth = box.width() * 5 / 9;
    const int barLeft = box.left() + (box.width() - barWidth) / 2;
    const int barTop = box.top() + box.height() / 2 - 1;
    // The shadow goes first, one pixel down and right, so that the bar covers all of it but the
    // right and bottom edges. The grey frame then leaves only the middle row of the bar white.
    painter.fillRect(QRect(barLeft + 1, barTop + 1, barWidth, 3), colour(colours::Black));
    painter.fillRect(QRect(barLeft, barTop, barWidth, 3), colour(colours::White));
    frameRect(painter, QRect(barLeft, barTop, barWidth, 3), colour(colours::Grey));
}

} // namespace

void PaintNonClient(QImage& pixels, const NonClientLook& look)
{
    QPainter painter(&pixels);
    CountInDevicePixels(painter);
    const QRect whole(QPoint(0, 0), pixels.size());
    const int line = std::max(1, look.lineWidth);
    const QColor black = colour(colours::Black);
    const QColor band = colour(look.active ? colours::ActiveCaption : colours::White);

    switch (look.frame) {
    case FrameKind::None: break;
    case FrameKind::Border: frameRect(painter, whole, black, look.insets.left); break;
    case FrameKind::DialogFrame: {
        // Two lines of the border's width with the band between them.
        const int thickness = look.insets.left;
        // With a thickness of 4 and a line of 1, inner is 3: the outer line takes pixel 0, the
        // band shows in 1 and 2, and the inner line takes 3.
        const int inner = thickness - line;
        // Only the band between the two lines: the client area keeps what was drawn in it.
        painter.setClipRegion(QRegion(whole.adjusted(line, line, -line, -line))
                                  .subtracted(QRegion(whole.adjusted(thickness, thickness, -thickness, -thickness))));
        painter.fillRect(whole, band);
        // The clip region leaves out the outermost line, so it must be off before the lines are
        // drawn.
        painter.setClipping(false);
        frameRect(painter, whole, black, line);
        frameRect(painter, whole.adjusted(inner, inner, -inner, -inner), black, line);
        break;
    }
    }

    if (!look.caption)
        return;
    const int frame = look.insets.left;
    // The top inset covers the frame, the caption and the line below it. With an inset of 23, a
    // frame of 4 and a line of 1, the caption is 18 high, in rows 4 to 21, and the line is row 22.
    const QRect caption(frame, frame, whole.width() - 2 * frame, look.insets.top - frame - line);
    painter.fillRect(caption, colour(look.active ? colours::ActiveCaption : colours::White));
    painter.fillRect(QRect(caption.left(), caption.bottom() + 1, caption.width(), line), black);
    QRect titleArea = caption;
    if (look.systemMenuBox) {
        const QRect box(caption.left(), caption.top(), caption.height(), caption.height());
        paintSystemMenuBox(painter, box);
        painter.fillRect(QRect(box.right() + 1, box.top(), line, box.height()), black);
        // Moves only the left edge, so the title is centred in the space beside the box, not in
        // the whole caption.
        titleArea.setLeft(box.right() + 1 + line);
    }
    painter.setFont(InDevicePixels(SystemFont()));
    painter.setPen(colour(look.active ? colours::White : colours::Black));
    // Taken after the font is set, so the title is shortened by the measure of the font that draws
    // it.
    const QFontMetrics metrics(painter.font());
    painter.drawText(titleArea, Qt::AlignCenter,
        metrics.elidedText(ToHostText(look.title), Qt::ElideRight, titleArea.width() - 4));
}

} // namespace platform::host
