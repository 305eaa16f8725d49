#pragma once
// Drawing on a window surface's pixel store, in client coordinates, clipped.

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/base/image.h"
#include "platform/base/types.h"
#include "platform/host/dialog_font.h"

class QImage;
class QPainter;
class QWidget;

namespace platform::host {

struct TextLook {
    std::uint32_t colour = 0x000000;
    std::uint32_t background = 0xFFFFFF;
    bool opaque = true;
    const FontDescription* font = nullptr; // null: the system font
};

class Canvas {
public:
    Canvas(QImage* pixels, QWidget* widget, POINT origin, RECT clip);

    void fillRect(const RECT& rect, std::uint32_t rgb);
    void drawImage(int x, int y, const Image& image);
    // The image stretched to the size: by whole pixels where the size is a whole multiple of the
    // image's, smoothly otherwise.
    void drawImage(int x, int y, const Image& image, SIZE size);
    void drawFrame(const RECT& rect, std::uint32_t rgb);
    // Inverts every other pixel along the one-pixel edge of rect: drawn twice, it leaves nothing.
    void invertDottedFrame(const RECT& rect);
    // Draws text in the look's font; flags are the DT_ flags. Unless DT_NOPREFIX is given, an
    // '&' underlines the character after it ("&&" draws one '&').
    void drawText(std::string_view text, const RECT& rect, UINT flags, const TextLook& look);
    SIZE textExtent(std::string_view text, const FontDescription* font = nullptr) const;
    // Runs draw with a painter on the canvas, in client coordinates and clipped; area is the
    // part it draws on.
    void paint(const RECT& area, const std::function<void(QPainter&)>& draw);

private:
    void begin(QPainter& painter) const;
    void touched(const RECT& rect);

    QImage* pixels_;
    QWidget* widget_;
    POINT origin_;
    RECT clip_;
};

} // namespace platform::host
