#pragma once
// Menus: a window's system menu and the calls that read and change menu items. Items are
// addressed by command (MF_BYCOMMAND) or by position (MF_BYPOSITION).

#include "platform/base/types.h"

// The window's own copy of the system menu (made on first use), or null for a window without
// WS_SYSMENU. With revert set, the copy is thrown away and null is returned; the next call
// makes a fresh standard menu.
HMENU GetSystemMenu(HWND window, BOOL revert);

// Inserts a text item (MF_STRING) or a separator (MF_SEPARATOR) before the item at position
// (MF_BYPOSITION; a position past the end appends) or before the item with that command.
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT id, LPCSTR text);
BOOL AppendMenu(HMENU menu, UINT flags, UINT id, LPCSTR text);

// Greys (MF_GRAYED), disables (MF_DISABLED) or enables (MF_ENABLED) an item. Returns its
// previous state, or -1 when there is no such item.
BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags);

// -1 for an unknown menu.
int GetMenuItemCount(HMENU menu);
// The command of the item at position: 0 for a separator, 0xFFFFFFFF for no such item.
UINT GetMenuItemID(HMENU menu, int position);
// Copies the item's text (at most size - 1 characters) and returns the characters copied;
// 0 when there is no such item.
int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags);
// The item's MF_ flags (MF_GRAYED, MF_DISABLED, MF_SEPARATOR), or 0xFFFFFFFF for no such item.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);

BOOL DestroyMenu(HMENU menu);
