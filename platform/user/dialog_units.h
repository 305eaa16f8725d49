#pragma once
// Dialog units: a quarter of the dialog font's average character width across, an eighth of
// its character height down.

#include "platform/base/types.h"
#include "platform/host/dialog_font.h"

namespace platform {

struct DialogBaseUnits {
    int x = 0; // the average character width, in pixels
    int y = 0; // the character height, in pixels
};

// The base units of a font; null is the system font.
DialogBaseUnits BaseUnitsOf(const host::FontDescription* font);

int DialogUnitsToPixelsX(int units, DialogBaseUnits base);
int DialogUnitsToPixelsY(int units, DialogBaseUnits base);
RECT DialogUnitsToPixels(const RECT& units, DialogBaseUnits base);

} // namespace platform
