#pragma once
// Window classes: registered once per name (case-insensitive); a later creator asking for the
// same name gets the registered class unchanged.

#include <cstdint>

#include "platform/base/types.h"

struct WNDCLASS {
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    int cbClsExtra = 0;
    int cbWndExtra = 0;
    HINSTANCE hInstance = nullptr;
    HICON hIcon = nullptr;
    HCURSOR hCursor = nullptr;
    HBRUSH hbrBackground = nullptr;
    LPCSTR lpszMenuName = nullptr;
    LPCSTR lpszClassName = nullptr;
};

// Returns a nonzero atom on success, 0 when the name is taken or the record is unusable.
WORD RegisterClass(const WNDCLASS* windowClass);
BOOL GetClassInfo(HINSTANCE instance, LPCSTR className, WNDCLASS* windowClass);
WORD GetClassWord(HWND window, int index);
WORD SetClassWord(HWND window, int index, WORD value);
// The icon, cursor and brush words carry handles, which are wider than a word here.
std::uintptr_t GetClassLongPtr(HWND window, int index);
std::uintptr_t SetClassLongPtr(HWND window, int index, std::uintptr_t value);
int GetClassName(HWND window, LPSTR buffer, int size);

namespace platform {

struct RegisteredClass;

// The registered class of that name, or null.
RegisteredClass* FindRegisteredClass(LPCSTR className);

} // namespace platform
