#pragma once
// The fonts dialog templates name, on the desktop: "Helv" and "MS Sans Serif" are the desktop's
// sans-serif at the same point size; no face at all is the system font.

#include <string>

class QFont;

namespace platform::host {

struct FontDescription {
    std::string faceName; // empty: the system font
    int pointSize = 0;
};

struct FontMetrics {
    int averageCharWidth = 0; // the mean advance of the 52 letters, rounded
    int height = 0;           // the height of a line of text
};

// Measures a font; null is the system font.
FontMetrics MeasureFont(const FontDescription* font);

// The desktop font for a description; null is the system font.
QFont DesktopFont(const FontDescription* font);

} // namespace platform::host
