/*
 * Splits a label into its visible text and the place of its mnemonic, then measures or draws that
 * text. Measuring and drawing both go through ParseMenuLabel, so the marks never add to the width.
 */
#include "platform/user/menu_label.h"

#include "platform/base/text.h"
#include "platform/base/values/gdi.h"

namespace platform {
namespace {

SIZE extentOf(std::string_view text) { return host::Canvas(nullptr, nullptr, POINT{}, RECT{}).textExtent(text); }

} // namespace

MenuLabel ParseMenuLabel(std::string_view text)
{
    MenuLabel label;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An "&" at the very end has nothing to mark and is shown as it is.
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
            // Only the first mark counts. "Save &As" gives shown "Save As" and underlined 5, the
            // length of shown before the "A" is added.
            if (text[i] != '&' && !label.underlined)
                label.underlined = label.shown.size();
        }
        label.shown += text[i];
    }
    return label;
}

char MnemonicOf(std::string_view text)
{
    const MenuLabel label = ParseMenuLabel(text);
    if (!label.underlined)
        return 0;
    return AsciiLower(label.shown[*label.underlined]);
}

SIZE MeasureMenuLabel(std::string_view text) { return extentOf(ParseMenuLabel(text).shown); }

void DrawMenuLabel(host::Canvas& canvas, int x, int y, std::string_view text, std::uint32_t colour)
{
    const MenuLabel label = ParseMenuLabel(text);
    const SIZE size = extentOf(label.shown);
    canvas.drawText(label.shown, RECT{x, y, x + size.cx + 1, y + size.cy}, DT_SINGLELINE | DT_NOPREFIX,
        host::TextLook{colour, 0, false});
    if (label.underlined) {
        const std::string_view shown = label.shown;
        // The underline runs between the widths of the text before and through the mnemonic, whose
        // length in bytes may exceed one.
        const int left = x + extentOf(shown.substr(0, *label.underlined)).cx;
        const std::size_t character = CharacterAt(shown, *label.underlined).length;
        const int right = x + extentOf(shown.substr(0, *label.underlined + character)).cx;
        canvas.fillRect(RECT{left, y + size.cy - 2, right, y + size.cy - 1}, colour);
    }
}

} // namespace platform
