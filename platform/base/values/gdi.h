/*
 * Packs colours into a COLORREF and names the numbers that drawing calls take for text layout,
 * device queries, stock objects and background modes.
 */
#pragma once
// Standard numeric values of the drawing interface.

#include "platform/base/types.h"

using COLORREF = DWORD;

// Red goes in the lowest byte and the top byte stays 0, so RGB(0x12, 0x34, 0x56) is 0x00563412,
// the reverse of the colour order in platform::Image.
constexpr COLORREF RGB(BYTE red, BYTE green, BYTE blue)
{
    return static_cast<COLORREF>(red) | (static_cast<COLORREF>(green) << 8) | (static_cast<COLORREF>(blue) << 16);
}

// DrawText
inline constexpr UINT DT_TOP = 0x0000;
// Being 0, this and DT_TOP cannot be tested with &; they hold when the other alignment bits are
// clear.
inline constexpr UINT DT_LEFT = 0x0000;
inline constexpr UINT DT_CENTER = 0x0001;
inline constexpr UINT DT_RIGHT = 0x0002;
inline constexpr UINT DT_VCENTER = 0x0004;
inline constexpr UINT DT_BOTTOM = 0x0008;
inline constexpr UINT DT_WORDBREAK = 0x0010;
inline constexpr UINT DT_SINGLELINE = 0x0020;
inline constexpr UINT DT_EXPANDTABS = 0x0040;
inline constexpr UINT DT_NOCLIP = 0x0100;
inline constexpr UINT DT_CALCRECT = 0x0400;
inline constexpr UINT DT_NOPREFIX = 0x0800;

// Stock objects
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;

// Indexes, not bits: or-ing 1 and 2 would name DKGRAY_BRUSH.
inline constexpr int WHITE_BRUSH = 0;
inline constexpr int LTGRAY_BRUSH = 1;
inline constexpr int GRAY_BRUSH = 2;
inline constexpr int DKGRAY_BRUSH = 3;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int SYSTEM_FONT = 13;

// Background modes
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;
