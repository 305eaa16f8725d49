/*
 * Sends both calls through replaceable seams. By default a message box is built and run modally
 * before the call returns, and a beep sounds the same whatever its type. Null text becomes empty,
 * a null caption "Error".
 */
#include "platform/user/message_box.h"

#include "platform/host/application.h"
#include "platform/user/message_box_window.h"

namespace platform {

Seam<int(const MessageBoxRequest&)>& messageBoxSeam()
{
    static Seam<int(const MessageBoxRequest&)> seam(
        [](const MessageBoxRequest& request) { return MessageBoxWindow(request).run(); });
    return seam;
}

Seam<void(UINT)>& messageBeepSeam()
{
    static Seam<void(UINT)> seam([](UINT) { host::Beep(); });
    return seam;
}

} // namespace platform

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style)
{
    return platform::messageBoxSeam()(
        platform::MessageBoxRequest{owner, text ? text : "", caption ? caption : "Error", style});
}

void MessageBeep(UINT type) { platform::messageBeepSeam()(type); }
