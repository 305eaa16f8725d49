#include "platform/host/canvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include "platform/base/values/gdi.h"
#include "platform/host/host_text.h"

namespace platform::host {
namespace {

QColor colour(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb & 0xFFFFFF)); }

QImage toQImage(const Image& image)
{
    QImage result(image.width, image.height, QImage::Format_ARGB32);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            result.setPixel(x, y, image.at(x, y));
    return result;
}

} // namespace

Canvas::Canvas(QImage* pixels, QWidget* widget, POINT origin, RECT clip)
    : pixels_(pixels), widget_(widget), origin_(origin), clip_(clip)
{
}

void Canvas::begin(QPainter& painter) const
{
    painter.translate(origin_.x, origin_.y);
    painter.setClipRect(QRect(clip_.left, clip_.top, clip_.right - clip_.left, clip_.bottom - clip_.top));
}

void Canvas::touched(const RECT& rect)
{
    if (widget_)
        widget_->update(QRect(origin_.x + rect.left, origin_.y + rect.top, rect.right - rect.left + 1,
            rect.bottom - rect.top + 1));
}

void Canvas::fillRect(const RECT& rect, std::uint32_t rgb)
{
    QPainter painter(pixels_);
    begin(painter);
    painter.fillRect(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top), colour(rgb));
    touched(rect);
}

void Canvas::drawFrame(const RECT& rect, std::uint32_t rgb)
{
    fillRect(RECT{rect.left, rect.top, rect.right, rect.top + 1}, rgb);
    fillRect(RECT{rect.left, rect.bottom - 1, rect.right, rect.bottom}, rgb);
    fillRect(RECT{rect.left, rect.top, rect.left + 1, rect.bottom}, rgb);
    fillRect(RECT{rect.right - 1, rect.top, rect.right, rect.bottom}, rgb);
}

void Canvas::invertDottedFrame(const RECT& rect)
{
    const QRect clip = QRect(clip_.left, clip_.top, clip_.right - clip_.left, clip_.bottom - clip_.top)
                           .translated(origin_.x, origin_.y)
                           .intersected(pixels_->rect());
    const auto invert = [&](int x, int y) {
        const QPoint pixel(origin_.x + x, origin_.y + y);
        if (((x + y) & 1) == 0 && clip.contains(pixel))
            pixels_->setPixel(pixel, pixels_->pixel(pixel) ^ 0x00FFFFFFu);
    };
    for (int x = rect.left; x < rect.right; ++x) {
        invert(x, rect.top);
        if (rect.bottom - 1 > rect.top)
            invert(x, rect.bottom - 1);
    }
    for (int y = rect.top + 1; y < rect.bottom - 1; ++y) {
        invert(rect.left, y);
        if (rect.right - 1 > rect.left)
            invert(rect.right - 1, y);
    }
    touched(rect);
}

void Canvas::drawImage(int x, int y, const Image& image)
{
    if (image.empty())
        return;
    QPainter painter(pixels_);
    begin(painter);
    painter.drawImage(x, y, toQImage(image));
    touched(RECT{x, y, x + image.width, y + image.height});
}

void Canvas::drawText(std::string_view text, const RECT& rect, UINT flags, const TextLook& look)
{
    QPainter painter(pixels_);
    begin(painter);
    painter.setFont(DesktopFont(look.font));
    const QRect area(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    int alignment = Qt::AlignLeft;
    if (flags & DT_CENTER)
        alignment = Qt::AlignHCenter;
    else if (flags & DT_RIGHT)
        alignment = Qt::AlignRight;
    if (flags & DT_VCENTER)
        alignment |= Qt::AlignVCenter;
    else if (flags & DT_BOTTOM)
        alignment |= Qt::AlignBottom;
    else
        alignment |= Qt::AlignTop;
    if (flags & DT_WORDBREAK)
        alignment |= Qt::TextWordWrap;
    if (!(flags & DT_NOPREFIX))
        alignment |= Qt::TextShowMnemonic;
    const QString string = ToHostText(text);
    if (look.opaque) {
        const QRect bounds = painter.boundingRect(area, alignment, string);
        painter.fillRect(bounds, colour(look.background));
    }
    painter.setPen(colour(look.colour));
    painter.drawText(area, alignment, string);
    touched(rect);
}

SIZE Canvas::textExtent(std::string_view text, const FontDescription* font) const
{
    const QFontMetrics metrics(DesktopFont(font));
    const QString string = ToHostText(text);
    return SIZE{metrics.horizontalAdvance(string), metrics.height()};
}

void Canvas::paint(const RECT& area, const std::function<void(QPainter&)>& draw)
{
    QPainter painter(pixels_);
    begin(painter);
    draw(painter);
    touched(area);
}

} // namespace platform::host
