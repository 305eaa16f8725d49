#pragma once
// Raw input for the menu and message-box tests: keys and clicks queued as the host would
// report them, taken by whichever loop runs next.

#include <string>
#include <utility>

#include "platform/base/values/virtual_keys.h"
#include "platform/host/input_event.h"
#include "platform/user/message_queue.h"

namespace test {

struct KeyPress {
    KeyPress(int key, std::string typed = {}, bool withAlt = false, bool withShift = false)
        : virtualKey(key), text(std::move(typed)), alt(withAlt), shift(withShift)
    {
    }

    int virtualKey;
    std::string text; // what the key types, if anything
    bool alt;
    bool shift;
};

inline void QueueKey(HWND window, const KeyPress& press)
{
    platform::InputEvent key;
    key.kind = platform::InputKind::KeyDown;
    key.window = window;
    key.virtualKey = press.virtualKey;
    key.text = press.text;
    key.alt = press.alt;
    key.shift = press.shift;
    platform::QueueInput(key);
    key.kind = platform::InputKind::KeyUp;
    key.text.clear();
    platform::QueueInput(key);
}

inline void QueueAltSpace(HWND window) { QueueKey(window, {VK_SPACE, " ", true}); }

inline void QueueClick(HWND window, POINT screen, DWORD time = 0)
{
    platform::InputEvent click;
    click.kind = platform::InputKind::MouseDown;
    click.window = window;
    click.screen = screen;
    click.button = platform::MouseButton::Left;
    click.leftHeld = true;
    click.time = time;
    platform::QueueInput(click);
    click.kind = platform::InputKind::MouseUp;
    click.leftHeld = false;
    click.time = time + 20;
    platform::QueueInput(click);
}

} // namespace test
