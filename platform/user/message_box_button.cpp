/*
 * Paints a push button from filled rectangles, from the outside in: frame, face, bevel, label,
 * focus dots. The face is what the frame leaves over, and the label is centred in the face, so a
 * bold frame does not shift the label.
 */
#include "platform/user/message_box_button.h"

#include "platform/host/look.h"
#include "platform/user/menu_label.h"

namespace platform {
namespace {

// Puts a one-pixel dot on every second pixel of each edge: left 10 and right 15 give dots at 10,
// 12 and 14. Right and bottom are exclusive, hence the - 1.
void dottedFrame(host::Canvas& canvas, const RECT& rect)
{
    for (int x = rect.left; x < rect.right; x += 2) {
        canvas.fillRect(RECT{x, rect.top, x + 1, rect.top + 1}, host::colours::Black);
        canvas.fillRect(RECT{x, rect.bottom - 1, x + 1, rect.bottom}, host::colours::Black);
    }
    for (int y = rect.top; y < rect.bottom; y += 2) {
        canvas.fillRect(RECT{rect.left, y, rect.left + 1, y + 1}, host::colours::Black);
        canvas.fillRect(RECT{rect.right - 1, y, rect.right, y + 1}, host::colours::Black);
    }
}

} // namespace

void DrawPushButton(host::Canvas& canvas, const RECT& rect, std::string_view label, const PushButtonLook& look)
{
    using host::colours::Black;
    const int frame = look.isDefault ? 2 : 1;
    // Each strip stops one pixel short of the corners, which keep what was there before and so
    // look cut.
    canvas.fillRect(RECT{rect.left + 1, rect.top, rect.right - 1, rect.top + frame}, Black);
    canvas.fillRect(RECT{rect.left + 1, rect.bottom - frame, rect.right - 1, rect.bottom}, Black);
    canvas.fillRect(RECT{rect.left, rect.top + 1, rect.left + frame, rect.bottom - 1}, Black);
    canvas.fillRect(RECT{rect.right - frame, rect.top + 1, rect.right, rect.bottom - 1}, Black);

    const RECT face{rect.left + frame, rect.top + frame, rect.right - frame, rect.bottom - frame};
    canvas.fillRect(face, host::colours::LightGrey);
    if (look.pressed) {
        canvas.fillRect(RECT{face.left, face.top, face.right, face.top + 1}, host::colours::Grey);
        canvas.fillRect(RECT{face.left, face.top, face.left + 1, face.bottom}, host::colours::Grey);
    } else {
        // The light ends one pixel early and the two-pixel shadow starts one pixel in, so they
        // never overlap, and the top right and bottom left pixels stay light grey.
        canvas.fillRect(RECT{face.left, face.top, face.right - 1, face.top + 1}, host::colours::White);
        canvas.fillRect(RECT{face.left, face.top, face.left + 1, face.bottom - 1}, host::colours::White);
        canvas.fillRect(RECT{face.left + 1, face.bottom - 2, face.right, face.bottom}, host::colours::Grey);
        canvas.fillRect(RECT{face.right - 2, face.top + 1, face.right, face.bottom}, host::colours::Grey);
    }

    const SIZE text = MeasureMenuLabel(label);
    const int shift = look.pressed ? 1 : 0;
    // In a face 70 wide, a label 20 wide starts 25 pixels in, or 26 when pressed. The dotted frame
    // is measured from x and y, so it moves along.
    const int x = face.left + (face.right - face.left - text.cx) / 2 + shift;
    const int y = face.top + (face.bottom - face.top - text.cy) / 2 + shift;
    DrawMenuLabel(canvas, x, y, label, Black);
    if (look.focused)
        dottedFrame(canvas, RECT{x - 2, y - 1, x + text.cx + 2, y + text.cy + 1});
}

} // namespace platform
