#pragma once
// Files dropped on a window: a window that called DragAcceptFiles receives WM_DROPFILES with a
// drop object in wParam when the user drops files from the desktop on it (or on one of its
// child windows that does not accept files itself). The window reads the files with
// DragQueryFile and the point with DragQueryPoint, then releases the drop with DragFinish.

#include "platform/base/types.h"

// Whether the window takes dropped files (WS_EX_ACCEPTFILES); the host then takes drags of
// local files on it, and refuses every drag otherwise.
void DragAcceptFiles(HWND window, BOOL accept);

// With index 0xFFFFFFFF: the number of files. With a null buffer: the length of file index's
// path, without the NUL. Otherwise copies the path into buffer, cut to size - 1 characters and
// a NUL, and returns the characters copied. 0 for an unknown drop or an index past the last.
UINT DragQueryFile(HDROP drop, UINT index, LPSTR buffer, UINT size);

// Where the files were dropped, in the client coordinates of the receiving window; TRUE when
// that point is in its client area.
BOOL DragQueryPoint(HDROP drop, POINT* point);

// Releases the drop; its handle is invalid from then on.
void DragFinish(HDROP drop);
