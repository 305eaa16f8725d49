/*
 * Keeps one down-or-up flag for each virtual key code, which SetKeyDown writes and GetKeyState
 * reads.
 */
#include "platform/user/key_state.h"

#include <array>

namespace platform {
namespace {

std::array<bool, 256>& keys()
{
    static std::array<bool, 256> down{};
    return down;
}

} // namespace

void SetKeyDown(int virtualKey, bool down)
{
    // Codes outside 1 to 255 are ignored, so the index stays inside the array.
    if (virtualKey > 0 && virtualKey < 256)
        keys()[static_cast<std::size_t>(virtualKey)] = down;
}

} // namespace platform

std::int16_t GetKeyState(int virtualKey)
{
    if (virtualKey <= 0 || virtualKey >= 256)
        return 0;
    return platform::keys()[static_cast<std::size_t>(virtualKey)] ? static_cast<std::int16_t>(0x8000) : 0;
}
