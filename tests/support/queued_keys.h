#pragma once
// Queues keyboard input the way the host reports it (a press with the characters it types,
// then the release), for tests that drive windows through the real message queue.

#include <string>
#include <string_view>

namespace test {

struct KeyModifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
};

void QueueKeyPress(int virtualKey, std::string text = {}, KeyModifiers modifiers = {});

// Queues one key press for each character of text (a UTF-8 character's press types all its bytes).
void QueueTyping(std::string_view text);

} // namespace test
