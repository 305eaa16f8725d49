/*
 * Carries messages between the program, the queue and the window procedures. Sending calls the
 * window's procedure directly, while posting puts the message in the queue, from which GetMessage
 * and PeekMessage take it for DispatchMessage to deliver. Both ways of delivery look the window up
 * at that moment, so a message for a window without a record yields 0.
 */
#include "platform/user/messages.h"

#include "platform/base/values/messages.h"
#include "platform/host/application.h"
#include "platform/kernel/profile.h"
#include "platform/user/input_translation.h"
#include "platform/user/message_queue.h"
#include "platform/user/window.h"
#include "platform/user/window_record.h"

LRESULT CallWindowProc(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return procedure ? procedure(window, message, wParam, lParam) : 0;
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto* record = platform::FindWindowRecord(window);
    if (!record)
        return 0;
    return CallWindowProc(record->procedure, window, message, wParam, lParam);
}

namespace {

DWORD lastMessageTime = 0;

} // namespace

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A null window is accepted, but DispatchMessage delivers nothing for such a message, so the
    // loop that takes it must handle it itself.
    if (window && !IsWindow(window))
        return FALSE;
    MSG posted;
    posted.hwnd = window;
    posted.message = message;
    posted.wParam = wParam;
    posted.lParam = lParam;
    platform::QueuePostedMessage(posted);
    return TRUE;
}

void PostQuitMessage(int exitCode) { platform::QueueQuit(exitCode); }

BOOL PeekMessage(MSG* message, HWND window, UINT first, UINT last, UINT remove)
{
    // This call does not wait, so host events are processed first to let fresh input join the
    // queue.
    platform::host::ProcessPendingEvents();
    auto taken = platform::TakeMessage(window, first, last, (remove & PM_REMOVE) != 0);
    if (!taken)
        return FALSE;
    *message = *taken;
    // A message that was only looked at leaves GetMessageTime unchanged.
    if (remove & PM_REMOVE)
        lastMessageTime = message->time;
    return TRUE;
}

void platform::RunIdleTasks() { FlushProfileWrites(); }

BOOL GetMessage(MSG* message, HWND window, UINT first, UINT last)
{
    for (;;) {
        if (auto taken = platform::TakeMessage(window, first, last, true)) {
            *message = *taken;
            lastMessageTime = message->time;
            // The message is filled in for WM_QUIT too, so the caller finds the exit code in
            // wParam.
            return message->message == WM_QUIT ? FALSE : TRUE;
        }
        // Reached only when no message matches the filter, so pending profile writes do not delay
        // one that does.
        platform::RunIdleTasks();
        platform::host::WaitForEvents();
    }
}

LONG GetMessageTime() { return static_cast<LONG>(lastMessageTime); }

BOOL TranslateMessage(const MSG* message) { return message && platform::PostCharactersOf(*message) ? TRUE : FALSE; }

LRESULT DispatchMessage(const MSG* message)
{
    if (!message || !message->hwnd)
        return 0;
    const auto* record = platform::FindWindowRecord(message->hwnd);
    if (!record)
        return 0;
    return CallWindowProc(record->procedure, message->hwnd, message->message, message->wParam, message->lParam);
}
