#include "tests/support/plain_window.h"

#include "platform/user/messages.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"

namespace test {

HWND CreatePlainWindow(DWORD style, RECT place, HWND owner)
{
    // Registering again fails and leaves the class as it is.
    WNDCLASS windowClass;
    windowClass.lpfnWndProc = &DefWindowProc;
    windowClass.lpszClassName = "TestPlainWindow";
    RegisterClass(&windowClass);
    return CreateWindow("TestPlainWindow", "", style, place.left, place.top, place.right - place.left,
        place.bottom - place.top, owner, nullptr, nullptr, nullptr);
}

} // namespace test
