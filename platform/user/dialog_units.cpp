/*
 * Converts dialog units to pixels by scaling with the measured size of the dialog's font.
 * BaseUnitsOf takes the measurements, the conversion functions apply them, and MapDialogRect does
 * so with the units stored in a dialog's state. The base units must be filled in beforehand: with
 * zeros every result is 0.
 */
#include "platform/user/dialog_units.h"

#include "platform/user/dialog.h"
#include "platform/user/dialog_state.h"

namespace platform {
namespace {

// value * numerator / denominator, rounded to the nearest integer (halves away from zero).
int scaleRounded(int value, int numerator, int denominator)
{
    // Widened before multiplying, so that the product cannot overflow an int.
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    // Division truncates towards zero, so the half is added on the value's own side. With a base
    // of 7 across, 5 units give (35 + 2) / 4 = 9 and -5 units give (-35 - 2) / 4 = -9.
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

} // namespace

DialogBaseUnits BaseUnitsOf(const host::FontDescription* font)
{
    const host::FontMetrics metrics = host::MeasureFont(font);
    return DialogBaseUnits{metrics.averageCharWidth, metrics.height};
}

int DialogUnitsToPixelsX(int units, DialogBaseUnits base) { return scaleRounded(units, base.x, 4); }

int DialogUnitsToPixelsY(int units, DialogBaseUnits base) { return scaleRounded(units, base.y, 8); }

RECT DialogUnitsToPixels(const RECT& units, DialogBaseUnits base)
{
    // Each edge is rounded by itself, so a width can differ from the converted width. With a base
    // of 7, edges 1 and 3 become 2 and 5, a width of 3, while 2 units alone give 4.
    return RECT{DialogUnitsToPixelsX(units.left, base), DialogUnitsToPixelsY(units.top, base),
        DialogUnitsToPixelsX(units.right, base), DialogUnitsToPixelsY(units.bottom, base)};
}

} // namespace platform

BOOL MapDialogRect(HWND dialog, RECT* rect)
{
    const auto* state = platform::FindDialogState(dialog);
    if (!state || !rect)
        return FALSE;
    *rect = platform::DialogUnitsToPixels(*rect, state->units);
    return TRUE;
}
