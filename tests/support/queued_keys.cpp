/*
 * Splits text into characters and queues each as a key-down event followed by a key-up event.
 */
#include "tests/support/queued_keys.h"

#include <cctype>

#include "platform/base/text.h"
#include "platform/base/values/virtual_keys.h"
#include "platform/user/message_queue.h"

namespace test {

void QueueKeyPress(int virtualKey, std::string text, KeyModifiers modifiers)
{
    platform::InputEvent press{.kind = platform::InputKind::KeyDown};
    press.virtualKey = virtualKey;
    press.text = std::move(text);
    press.shift = modifiers.shift;
    press.control = modifiers.control;
    press.alt = modifiers.alt;
    // Copied before press is moved from; the release keeps the key and modifiers but carries no
    // text.
    platform::InputEvent release = press;
    release.kind = platform::InputKind::KeyUp;
    release.text.clear();
    platform::QueueInput(std::move(press));
    platform::QueueInput(std::move(release));
}

void QueueTyping(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = platform::CharacterAt(text, at).length;
        // The first byte alone picks the key: "a" and "A" both give 65, the latter with shift,
        // while "!" keeps key 0 and is carried by its text. The cast keeps bytes above 127 valid
        // for isalnum.
        const auto byte = static_cast<unsigned char>(text[at]);
        int virtualKey = 0;
        if (std::isalnum(byte))
            virtualKey = std::toupper(byte);
        else if (byte == ' ')
            virtualKey = VK_SPACE;
        QueueKeyPress(virtualKey, std::string(text.substr(at, length)), KeyModifiers{.shift = std::isupper(byte) != 0});
        at += length;
    }
}

} // namespace test
