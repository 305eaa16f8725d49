#pragma once
// The platform's record of one window. Program code sees only the HWND; the record lives in
// the window table from CreateWindow until the window is destroyed, and its handle value is
// never given to another window, so a stale handle is detectable.

#include <memory>
#include <string>
#include <vector>

#include "platform/base/types.h"

namespace platform {

struct RegisteredClass;

namespace host {
class WindowSurface;
}

struct WindowRecord {
    HWND handle = nullptr;
    RegisteredClass* windowClass = nullptr;
    WNDPROC procedure = nullptr;
    DWORD style = 0;
    DWORD extendedStyle = 0;
    RECT rect;             // window rectangle: screen coordinates for top-level windows, parent-client for children
    RECT restoredRect;     // where a minimised top-level window goes back to
    HWND parent = nullptr; // child windows only
    HWND owner = nullptr;  // top-level windows only
    std::vector<HWND> children; // in creation order, which is also the tab order of a dialog
    std::vector<HWND> owned;    // top-level windows this one owns, destroyed with it
    std::string text;
    std::string desktopName; // what the desktop calls the window when not its text (SetDesktopName)
    // What a screen reader tells beyond the window's name (SetAccessibleDescription).
    std::string accessibleDescription;
    int id = 0;
    HMENU systemMenu = nullptr;
    bool visible = false;
    bool enabled = true;
    bool minimized = false;
    bool destroying = false;
    bool modal = false;            // runs a modal loop that disables its owner, for as long as it lives
    std::uintptr_t userData = 0;   // GWL_USERDATA: the class library's window object
    std::uintptr_t dialogData = 0; // DWL_USER / the dialog manager's per-dialog state

    // Painting: the invalid part of the client area, in client coordinates.
    bool needsPaint = false;
    bool needsErase = false;
    RECT invalid;

    std::unique_ptr<host::WindowSurface> surface;

    WindowRecord();
    ~WindowRecord();
    WindowRecord(const WindowRecord&) = delete;
    WindowRecord& operator=(const WindowRecord&) = delete;

    bool isChild() const;
};

// The live record behind a handle, or null for null, unknown or destroyed handles.
WindowRecord* FindWindowRecord(HWND window);

// Adds a record and gives it a fresh handle.
WindowRecord& AddWindowRecord(std::unique_ptr<WindowRecord> record);

// Drops the record of a destroyed window; its handle stays invalid for good.
void RemoveWindowRecord(HWND window);

// Every live top-level window, in creation order.
std::vector<HWND> TopLevelWindows();

// The top-level window that contains a window (the window itself when it is top-level).
HWND TopLevelOf(HWND window);

} // namespace platform
