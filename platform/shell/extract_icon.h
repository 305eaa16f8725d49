#pragma once
// ExtractIcon: the icons of an icon file, a program or a library, for showing at 32 x 32.

#include "platform/base/types.h"

// With index (UINT)-1, the number of icons in the file, cast to HICON (0 for none, or when there
// is no such file). Otherwise a new icon object (free it with DestroyIcon) for icon index, the
// file's image that best fits 32 x 32 scaled to that size; 0 when there is no such icon.
//
// Files: .ico files (one icon); the icon groups of PE (32- and 64-bit) and NE programs and
// libraries, in resource order; PNG, SVG and XPM pictures (one icon); any other executable is a
// host program, with one icon when the desktop has one for it (its desktop entry, or the icon
// theme by its name). A name without a directory is looked for as the platform's file calls do
// (see FindFileOnSearchPath). Each file is parsed once until it changes, whatever is asked of it.
// Only icons that decode to a visible picture count, so every index below the count extracts.
// instance is not used.
HICON ExtractIcon(HINSTANCE instance, LPCSTR file, UINT index);
