#pragma once
// Font handles for the fonts dialog templates name. A dialog sends its font to its controls
// (WM_SETFONT), which select it into their device contexts to draw their text.

#include <string_view>

#include "platform/base/types.h"
#include "platform/host/dialog_font.h"

namespace platform {

// The handle of a template's font; the same face and size give the same handle.
HFONT DialogFont(std::string_view faceName, int pointSize);

// What a font handle stands for; null for the system font and handles that are no font.
const host::FontDescription* FontDescriptionOf(HFONT font);

} // namespace platform
