#pragma once
// Messages: sending (handled before the call returns), posting (queued), the message loop's
// calls, and default window processing.

#include "platform/base/types.h"

struct MSG {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    POINT pt{};
};

inline constexpr UINT PM_NOREMOVE = 0x0000;
inline constexpr UINT PM_REMOVE = 0x0001;

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Returns FALSE for WM_QUIT, TRUE for every other message. Blocks until a message is there.
BOOL GetMessage(MSG* message, HWND window, UINT first, UINT last);
BOOL PeekMessage(MSG* message, HWND window, UINT first, UINT last, UINT remove);
// The time of the message last taken by GetMessage or PeekMessage with PM_REMOVE: for input,
// the host's own time of it (on X, the server's time in milliseconds); 0 for posted messages.
LONG GetMessageTime();
BOOL TranslateMessage(const MSG* message);
LRESULT DispatchMessage(const MSG* message);
void PostQuitMessage(int exitCode);
LRESULT CallWindowProc(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

namespace platform {

// Work done each time the message loop is about to wait, at the end of a burst of calls: the
// profile writes of the burst go to disk.
void RunIdleTasks();

} // namespace platform
