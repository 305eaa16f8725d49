/*
 * Draws rectangles, images and text into a QImage and asks the widget showing it to repaint the
 * changed part. Callers give client coordinates: begin() sets a painter's units, origin and clip
 * to match, and touched() turns the finished rectangle into the widget's coordinates.
 * invertDottedFrame changes pixels without a painter, so it applies origin and clip itself.
 * Word-wrapped text goes through shownText, wrappedLines and drawWrappedText, while other text is
 * left to the painter.
 */
#include "platform/host/canvas.h"

#include <optional>
#include <utility>
#include <vector>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <QWidget>

#include "platform/base/values/gdi.h"
#include "platform/host/device_pixels.h"
#include "platform/host/host_text.h"
#include "platform/host/image_decoding.h"
#include "platform/host/surface_widget.h"

namespace platform::host {
namespace {

// Takes 0xRRGGBB; the top byte is masked off and the colour is always opaque.
QColor colour(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb & 0xFFFFFF)); }

// The text as shown: "&" before a character marks it as the mnemonic (underlined) and "&&" is
// one "&", unless prefixes are off; a line break starts a new line.
struct ShownText {
    QString text;
    // Index into text, not into the source string with its prefixes; -1 when no character is
    // marked.
    int underlined = -1;
};

// "&Save" gives "Save" with index 0 underlined, and "a&&b" gives "a&b" with none. With several
// marks the last one wins. Carriage returns are dropped, so "\r\n" makes one break, and an "&" at
// the very end stays as it is.
ShownText shownText(const QString& text, bool prefixes)
{
    ShownText shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text[i];
        if (c == QLatin1Char('\r'))
            continue;
        if (c == QLatin1Char('\n'))
            c = QChar::LineSeparator;
        else if (prefixes && c == QLatin1Char('&') && i + 1 < text.size()) {
            c = text[++i];
            if (c != QLatin1Char('&'))
                shown.underlined = static_cast<int>(shown.text.size());
        }
        shown.text.append(c);
    }
    return shown;
}

// Where word-wrapped text breaks, as the classic DrawText breaks it: at blanks only, so a long
// word (a path) stays whole on its line and is cut at the edge; and at line breaks.
std::vector<std::pair<int, int>> wrappedLines(const QString& text, const QFontMetrics& metrics, int width)
{
    // With characters 10 wide and a width of 50, "aa bb cc" gives (0, 5) and (6, 2): the second
    // "b" reaches exactly 50 and still fits, the first "c" reaches 70 and breaks at the blank
    // before it.
    std::vector<std::pair<int, int>> lines; // start, length
    const int size = static_cast<int>(text.size());
    int start = 0;
    // Running up to and including size gives empty text one empty line, and text that ends in a
    // break a last empty line.
    while (start <= size) {
        int end = static_cast<int>(text.indexOf(QChar::LineSeparator, start));
        if (end < 0)
            end = size;
        int lineStart = start;
        int lastBlank = -1;
        for (int i = lineStart; i < end; ++i) {
            if (text[i] == QLatin1Char(' ')) {
                lastBlank = i;
                continue;
            }
            // The blank must lie beyond the line's start, so a break never leaves an empty line.
            // The blank broken at belongs to neither line, and the scan need not go back, because
            // no other blank lies between it and i.
            if (lastBlank > lineStart && metrics.horizontalAdvance(text.mid(lineStart, i + 1 - lineStart)) > width) {
                lines.emplace_back(lineStart, lastBlank - lineStart);
                lineStart = lastBlank + 1;
                lastBlank = -1;
            }
        }
        lines.emplace_back(lineStart, end - lineStart);
        start = end + 1;
    }
    return lines;
}

// Word-wrapped text with its lines one font height apart, the height dialog units are measured
// in (the toolkit's own line spacing may add the font's leading).
void drawWrappedText(QPainter& painter, const QRect& area, Qt::Alignment horizontal, const QString& string,
    bool prefixes, const std::optional<QColor>& background)
{
    // Prefixes are removed before wrapping, so the "&" takes no width and the underlined index
    // counts in the same text as the line starts.
    const ShownText shown = shownText(string, prefixes);
    const QFontMetrics metrics(painter.font());
    int y = area.top();
    for (const auto& [start, length] : wrappedLines(shown.text, metrics, area.width())) {
        QTextLayout layout(shown.text.mid(start, length), painter.font());
        QTextOption option(horizontal);
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        if (shown.underlined >= start && shown.underlined < start + length) {
            QTextLayout::FormatRange mnemonic;
            // The format range counts from the start of this line's own layout, not from the start
            // of the whole text.
            mnemonic.start = shown.underlined - start;
            mnemonic.length = 1;
            mnemonic.format.setFontUnderline(true);
            layout.setFormats({mnemonic});
        }
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(area.width());
        line.setPosition(QPointF(0, 0));
        layout.endLayout();
        const QPointF at(area.left(), y);
        if (background)
            painter.fillRect(line.naturalTextRect().translated(at).toAlignedRect(), *background);
        layout.draw(&painter, at);
        y += metrics.height();
    }
}

} // namespace

Canvas::Canvas(QImage* pixels, QWidget* widget, POINT origin, RECT clip)
    : pixels_(pixels), widget_(widget), origin_(origin), clip_(clip)
{
}

// The clip is set after the shift to the origin, so clip_ is read in client coordinates like
// everything drawn later.
void Canvas::begin(QPainter& painter) const
{
    CountInDevicePixels(painter);
    painter.translate(origin_.x, origin_.y);
    painter.setClipRect(QRect(clip_.left, clip_.top, clip_.right - clip_.left, clip_.bottom - clip_.top));
}

// Without a widget there is nothing to repaint and the pixels alone change. The area is one pixel
// wider and higher than rect: left 10 and right 20 cover columns 10 to 20. A SurfaceWidget gets
// the area converted from device pixels to its logical ones.
void Canvas::touched(const RECT& rect)
{
    if (!widget_)
        return;
    const QRect device(origin_.x + rect.left, origin_.y + rect.top, rect.right - rect.left + 1,
        rect.bottom - rect.top + 1);
    if (const auto* surface = dynamic_cast<const SurfaceWidget*>(widget_))
        widget_->update(surface->toLogical(device));
    else
        widget_->update(device);
}

void Canvas::fillRect(const RECT& rect, std::uint32_t rgb)
{
    QPainter painter(pixels_);
    begin(painter);
    painter.fillRect(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top), colour(rgb));
    touched(rect);
}

// Four strips one pixel thick, inside rect, whose right and bottom are exclusive; the corners are
// simply painted twice.
void Canvas::drawFrame(const RECT& rect, std::uint32_t rgb)
{
    fillRect(RECT{rect.left, rect.top, rect.right, rect.top + 1}, rgb);
    fillRect(RECT{rect.left, rect.bottom - 1, rect.right, rect.bottom}, rgb);
    fillRect(RECT{rect.left, rect.top, rect.left + 1, rect.bottom}, rgb);
    fillRect(RECT{rect.right - 1, rect.top, rect.right, rect.bottom}, rgb);
}

void Canvas::invertDottedFrame(const RECT& rect)
{
    // The clip is moved to pixel store coordinates and cut to the image, since setPixel and pixel
    // need a position inside it.
    const QRect clip = QRect(clip_.left, clip_.top, clip_.right - clip_.left, clip_.bottom - clip_.top)
                           .translated(origin_.x, origin_.y)
                           .intersected(pixels_->rect());
    const auto invert = [&](int x, int y) {
        const QPoint pixel(origin_.x + x, origin_.y + y);
        // The dots depend on client coordinates alone, so a second call with the same rect hits
        // the same pixels. The exclusive or flips the colour and keeps the alpha: 0xFF102030
        // becomes 0xFFEFDFCF, and then 0xFF102030 again.
        if (((x + y) & 1) == 0 && clip.contains(pixel))
            pixels_->setPixel(pixel, pixels_->pixel(pixel) ^ 0x00FFFFFFu);
    };
    // No pixel may be visited twice in one call, or its two inversions would cancel. So the
    // columns below leave out the corners, and a rect one pixel high or wide has its single line
    // done once.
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
    painter.drawImage(x, y, QImageFromImage(image));
    touched(RECT{x, y, x + image.width, y + image.height});
}

void Canvas::drawImage(int x, int y, const Image& image, SIZE size)
{
    // An empty image also ends here, before the remainders below would divide by its size.
    if (image.empty() || (size.cx == image.width && size.cy == image.height)) {
        drawImage(x, y, image);
        return;
    }
    // A 16 by 16 image drawn at 32 by 32 repeats whole pixels and stays sharp; at 24 by 24 the
    // remainder is 8, so it is smoothed.
    const bool wholeSteps = size.cx % image.width == 0 && size.cy % image.height == 0;
    const QImage scaled = QImageFromImage(image).scaled(static_cast<int>(size.cx), static_cast<int>(size.cy),
        Qt::IgnoreAspectRatio, wholeSteps ? Qt::FastTransformation : Qt::SmoothTransformation);
    QPainter painter(pixels_);
    begin(painter);
    painter.drawImage(x, y, scaled);
    touched(RECT{x, y, x + size.cx, y + size.cy});
}

void Canvas::drawText(std::string_view text, const RECT& rect, UINT flags, const TextLook& look)
{
    QPainter painter(pixels_);
    begin(painter);
    // The font goes in before anything is measured, because boundingRect and the wrapping both use
    // the painter's font.
    painter.setFont(InDevicePixels(DesktopFont(look.font)));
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
    const QString string = ToHostText(text);
    // Only the horizontal alignment is passed on: wrapped lines start at the top of the area
    // whatever DT_VCENTER or DT_BOTTOM say.
    if (flags & DT_WORDBREAK) {
        painter.setPen(colour(look.colour));
        drawWrappedText(painter, area, Qt::Alignment(alignment) & Qt::AlignHorizontal_Mask, string,
            !(flags & DT_NOPREFIX), look.opaque ? std::optional(colour(look.background)) : std::nullopt);
        touched(rect);
        return;
    }
    if (!(flags & DT_NOPREFIX))
        alignment |= Qt::TextShowMnemonic;
    // The background covers the text's bounds, not the whole rect, and must be filled before the
    // text is drawn. The flags are the same for both calls, so mnemonic marks are left out of the
    // measure too.
    if (look.opaque) {
        const QRect bounds = painter.boundingRect(area, alignment, string);
        painter.fillRect(bounds, colour(look.background));
    }
    painter.setPen(colour(look.colour));
    painter.drawText(area, alignment, string);
    touched(rect);
}

// Measures one unwrapped line; an "&" counts as a character here, since prefixes are not taken
// out.
SIZE Canvas::textExtent(std::string_view text, const FontDescription* font) const
{
    const QFontMetrics metrics(InDevicePixels(DesktopFont(font)));
    const QString string = ToHostText(text);
    return SIZE{metrics.horizontalAdvance(string), metrics.height()};
}

// While draw runs, its painter is active on the pixel store, and an image takes one painter at a
// time, so draw must not call the canvas's other painting methods. What it paints outside area
// reaches the pixels but is not reported for repainting.
void Canvas::paint(const RECT& area, const std::function<void(QPainter&)>& draw)
{
    QPainter painter(pixels_);
    begin(painter);
    draw(painter);
    touched(area);
}

} // namespace platform::host
