#pragma once
// The application list's settings file: kelvane.ini in the Windows directory, section
// [Applications], seven keys per entry numbered from 1 in list order, and an eighth,
// DropFiles<n>=1, for an entry that accepts dropped files.
//
// Both procedures run inside the manager dialog: manager owns every message box shown, its
// program combo box lists the command lines, and its parent (the host window) makes the desktop
// buttons on UM_CREATEBUTTON.

#include "platform/base/types.h"

// Appends one record per stored entry to AppList (empty before), its command line to the
// manager's program combo box, and has the host make its button. The entries are the App<n>
// keys, n a positive decimal number without sign or leading zero, in increasing n whatever the
// gaps between them; their other keys carry the same n. Stops when memory runs out, after
// telling the user. Returns the number of entries loaded. Notes the state of kelvane.ini on
// disk for the next save, which numbers the entries from 1 without gaps.
int LoadSettings(HWND manager);

// Asks first when kelvane.ini changed on disk since the launcher last read or wrote it (another
// program or another launcher wrote it); No saves nothing and leaves SettingsChanged 1.
// Otherwise rewrites the whole section from AppList, each button's position taken from its window (a
// record without a button keeps its ButtonX and ButtonY), as one save: when any of it cannot be
// stored (a full disk, a value that cannot stand in the file), none of it is, kelvane.ini keeps
// its old text and one message box says so and why. SettingsChanged becomes 0 when everything
// was stored and 1 otherwise, so that quitting offers the save again.
void SaveSettings(HWND manager);
