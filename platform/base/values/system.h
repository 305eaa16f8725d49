/*
 * Names the numbers that callers pass to ask about the screen, monitors and colours, and the
 * record that describes one monitor. The built-in cursors and icons are small integers carried in
 * name pointers.
 */
#pragma once
// Standard system metrics, system colours and the built-in cursors and icons.

#include "platform/base/types.h"

// System metrics
inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;
inline constexpr int SM_CYCAPTION = 4;
inline constexpr int SM_CXBORDER = 5;
inline constexpr int SM_CYBORDER = 6;
inline constexpr int SM_CXDLGFRAME = 7;
inline constexpr int SM_CYDLGFRAME = 8;
inline constexpr int SM_CXICON = 11;
inline constexpr int SM_CYICON = 12;
inline constexpr int SM_CXSIZE = 30;
inline constexpr int SM_CYSIZE = 31;
inline constexpr int SM_CXFRAME = 32;
inline constexpr int SM_CYFRAME = 33;
inline constexpr int SM_CXDOUBLECLK = 36;
inline constexpr int SM_CYDOUBLECLK = 37;

// System parameters
inline constexpr UINT SPI_GETWORKAREA = 0x0030;

// Monitors
inline constexpr DWORD MONITOR_DEFAULTTONULL = 0;
inline constexpr DWORD MONITOR_DEFAULTTOPRIMARY = 1;
inline constexpr DWORD MONITOR_DEFAULTTONEAREST = 2;
inline constexpr DWORD MONITORINFOF_PRIMARY = 1;

struct MONITORINFO {
    // A default member initializer sees the complete struct, so sizeof is allowed here: 4 + 16 +
    // 16 + 4 gives 40 bytes.
    DWORD cbSize = sizeof(MONITORINFO);
    RECT rcMonitor;
    RECT rcWork;
    // Test for the primary monitor with & MONITORINFOF_PRIMARY, since this is a set of bits.
    DWORD dwFlags = 0;
};

// System colours
inline constexpr int COLOR_BACKGROUND = 1;
inline constexpr int COLOR_WINDOW = 5;
inline constexpr int COLOR_WINDOWTEXT = 8;
inline constexpr int COLOR_BTNFACE = 15;

// Built-in cursors and icons, named by integer resource identifiers
inline LPCSTR const IDC_ARROW = MAKEINTRESOURCE(32512);
// The pointer holds the number itself, not an address, so it must not be read as a string;
// IS_INTRESOURCE recognises it because 32513 >> 16 is 0.
inline LPCSTR const IDC_IBEAM = MAKEINTRESOURCE(32513);
inline LPCSTR const IDC_WAIT = MAKEINTRESOURCE(32514);
inline LPCSTR const IDC_APPSTARTING = MAKEINTRESOURCE(32650); // the arrow with the hourglass
// The same value as IDC_ARROW: the pointer alone does not tell an icon from a cursor.
inline LPCSTR const IDI_APPLICATION = MAKEINTRESOURCE(32512);
inline LPCSTR const IDI_HAND = MAKEINTRESOURCE(32513);
inline LPCSTR const IDI_QUESTION = MAKEINTRESOURCE(32514);
inline LPCSTR const IDI_EXCLAMATION = MAKEINTRESOURCE(32515);
inline LPCSTR const IDI_ASTERISK = MAKEINTRESOURCE(32516);
