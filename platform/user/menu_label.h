#pragma once
// A label as menu items show it: "&" marks the next character as the mnemonic, shown
// underlined; "&&" shows one "&".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/types.h"
#include "platform/host/canvas.h"

namespace platform {

struct MenuLabel {
    std::string shown;                     // the text without the mnemonic marks
    std::optional<std::size_t> underlined; // index in shown of the mnemonic character
};

MenuLabel ParseMenuLabel(std::string_view text);

// The mnemonic character of a label in lower case, or 0 when it has none.
char MnemonicOf(std::string_view text);

// The size of the label as shown, in the system font.
SIZE MeasureMenuLabel(std::string_view text);

// Draws the label with its top-left corner at (x, y) in colour (0xRRGGBB), leaving the
// background as it is.
void DrawMenuLabel(host::Canvas& canvas, int x, int y, std::string_view text, std::uint32_t colour);

} // namespace platform
