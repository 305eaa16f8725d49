#include "platform/user/message_queue.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "platform/base/values/messages.h"
#include "platform/host/input_sink.h"
#include "platform/user/input_translation.h"
#include "platform/user/paint_queue.h"
#include "platform/user/window.h"

namespace platform {
namespace {

struct Queue {
    std::deque<MSG> posted;
    std::deque<InputEvent> input;
    bool quitPosted = false;
    int quitCode = 0;
};

Queue& queue()
{
    static Queue instance;
    return instance;
}

// The host's raw input joins the queue; registered while the program's statics are made, so
// before any host event is handled.
class QueueInputSink final : public host::InputSink {
public:
    QueueInputSink() { host::SetInputSink(this); }
    void receiveInput(InputEvent event) override { QueueInput(std::move(event)); }
};

QueueInputSink inputSink;

bool matches(const MSG& message, HWND window, UINT first, UINT last)
{
    if (window && message.hwnd != window && !IsChild(window, message.hwnd))
        return false;
    return (first == 0 && last == 0) || (message.message >= first && message.message <= last);
}

} // namespace

void QueuePostedMessage(const MSG& message) { queue().posted.push_back(message); }

void QueueInput(InputEvent event) { queue().input.push_back(std::move(event)); }

bool HasPendingInput() { return !queue().input.empty(); }

bool IsReleaseQueued(MouseButton button)
{
    const auto& input = queue().input;
    return std::any_of(input.begin(), input.end(),
        [&](const InputEvent& event) { return event.kind == InputKind::MouseUp && event.button == button; });
}

void ResetMessageQueue() { queue() = Queue{}; }

void QueueQuit(int exitCode)
{
    queue().quitPosted = true;
    queue().quitCode = exitCode;
}

std::optional<MSG> TakeMessage(HWND window, UINT first, UINT last, bool remove)
{
    auto& q = queue();
    const auto posted = std::find_if(q.posted.begin(), q.posted.end(),
        [&](const MSG& message) { return matches(message, window, first, last); });
    if (posted != q.posted.end()) {
        const MSG message = *posted;
        if (remove)
            q.posted.erase(posted);
        return message;
    }
    if (q.quitPosted) {
        if (remove)
            q.quitPosted = false;
        MSG quit;
        quit.message = WM_QUIT;
        quit.wParam = static_cast<WPARAM>(q.quitCode);
        return quit;
    }
    // Raw input becomes a message only when it is taken; an event may turn into nothing
    // (a click on a disabled window), in which case the next one is tried.
    const auto postedBefore = q.posted.size();
    while (remove && !window && !q.input.empty()) {
        InputEvent event = std::move(q.input.front());
        q.input.pop_front();
        if (auto message = TranslateInput(event))
            return message;
        // What the platform did with that input itself (a click on a system-menu box) may
        // have posted messages: they come before the next input.
        if (q.posted.size() > postedBefore)
            return TakeMessage(window, first, last, remove);
    }
    if (auto paint = NextPaintMessage(); paint && matches(*paint, window, first, last))
        return paint;
    return std::nullopt;
}

} // namespace platform
