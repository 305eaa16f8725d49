#include "tests/support/message_pump.h"

#include "platform/base/values/messages.h"
#include "platform/host/application.h"
#include "platform/user/messages.h"
#include "platform/user/modal_loop.h"

namespace test {

int PumpMessages()
{
    int dispatched = 0;
    for (;;) {
        platform::host::ProcessPendingEvents();
        MSG message;
        if (!PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
            platform::RunIdleTasks();
            return dispatched;
        }
        if (message.message == WM_QUIT) {
            // PM_REMOVE has already taken the quit message, so it is posted again with its exit
            // code.
            PostQuitMessage(static_cast<int>(message.wParam));
            return dispatched;
        }
        if (!platform::PreTranslateMessage(message)) {
            TranslateMessage(&message);
            DispatchMessage(&message);
        }
        ++dispatched;
    }
}

} // namespace test
