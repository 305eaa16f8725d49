/*
 * Paints a window's frame and then its caption straight into the window's image. The look supplies
 * the colours through its active flag and the measures through its insets: the left one is the
 * dialog frame's thickness, the top one covers frame, caption and dividing line. The frame comes
 * first because the caption is laid out inside it.
 */
#include "platform/host/non_client_painter.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRegion>

#include "platform/host/host_text.h"
#include "platform/host/look.h"

namespace platform::host {
namespace {

QColor colour(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

// Fills four strips one pixel thick. The right and bottom of a QRect are its last pixels inside,
// so the lines stay within it: a 10 x 10 rectangle at 0 has its bottom line at 9.
void frameRect(QPainter& painter, const QRect& rect, const QColor& line)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::NoBrush);
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), line);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), line);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), line);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), line);
}

// The system-menu box: a grey square with the classic white bar and its black shadow.
void paintSystemMenuBox(QPainter& painter, const QRect& box)
{
    painter.fillRect(box, colour(colours::LightGrey));
    // For a box 18 wide the bar is 10 wide and starts 4 from the left. The shadow is drawn first,
    // one pixel right and down, so the bar leaves only its edge showing.
    const int barWidth = box.width() * 5 / 9;
    const int barLeft = box.left() + (box.width() - barWidth) / 2;
    const int barTop = box.top() + box.height() / 2 - 1;
    painter.fillRect(QRect(barLeft + 1, barTop + 1, barWidth, 3), colour(colours::Black));
    painter.fillRect(QRect(barLeft, barTop, barWidth, 3), colour(colours::White));
    frameRect(painter, QRect(barLeft, barTop, barWidth, 3), colour(colours::Grey));
}

} // namespace

void PaintNonClient(QImage& pixels, const NonClientLook& look)
{
    QPainter painter(&pixels);
    const QRect whole = pixels.rect();
    const QColor black = colour(colours::Black);
    const QColor band = colour(look.active ? colours::ActiveCaption : colours::White);

    switch (look.frame) {
    case FrameKind::None: break;
    case FrameKind::Border: frameRect(painter, whole, black); break;
    case FrameKind::DialogFrame: {
        const int thickness = look.insets.left;
        // Only the band between the two lines: the client area keeps what was drawn in it.
        painter.setClipRegion(QRegion(whole.adjusted(1, 1, -1, -1))
                                  .subtracted(QRegion(whole.adjusted(thickness, thickness, -thickness, -thickness))));
        painter.fillRect(whole, band);
        // The outer line lies outside the clip region, so clipping must end before the lines are
        // drawn. With a thickness of 4 they fall on pixels 0 and 3, and the band shows on 1 and 2.
        painter.setClipping(false);
        frameRect(painter, whole, black);
        frameRect(painter, whole.adjusted(thickness - 1, thickness - 1, -(thickness - 1), -(thickness - 1)), black);
        break;
    }
    }

    if (!look.caption)
        return;
    const int frame = look.frame == FrameKind::DialogFrame ? look.insets.left : 1;
    // The last pixel row of the top inset is left for the dividing line. With a frame of 4 and a
    // top inset of 23 the caption is 18 high, on rows 4 to 21, and the line is on row 22.
    const QRect caption(frame, frame, whole.width() - 2 * frame, look.insets.top - frame - 1);
    painter.fillRect(caption, colour(look.active ? colours::ActiveCaption : colours::White));
    painter.fillRect(QRect(caption.left(), caption.bottom() + 1, caption.width(), 1), black);
    QRect titleArea = caption;
    if (look.systemMenuBox) {
        const QRect box(caption.left(), caption.top(), caption.height(), caption.height());
        paintSystemMenuBox(painter, box);
        painter.fillRect(QRect(box.right() + 1, box.top(), 1, box.height()), black);
        // Leaves out the box and the line beside it, so the title is centred in what remains.
        titleArea.setLeft(box.right() + 2);
    }
    painter.setFont(SystemFont());
    painter.setPen(colour(look.active ? colours::White : colours::Black));
    const QFontMetrics metrics(painter.font());
    // Shortening to four pixels less than the area leaves about two free on either side of a long
    // title.
    painter.drawText(titleArea, Qt::AlignCenter,
        metrics.elidedText(ToHostText(look.title), Qt::ElideRight, titleArea.width() - 4));
}

} // namespace platform::host
