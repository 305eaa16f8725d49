#pragma once
// The classic desktop look: its colours, and the style and palette of host controls.

#include <cstdint>

class QApplication;
class QFont;

namespace platform::host {

namespace colours {
inline constexpr std::uint32_t White = 0xFFFFFF;
inline constexpr std::uint32_t Black = 0x000000;
inline constexpr std::uint32_t LightGrey = 0xC0C0C0;
inline constexpr std::uint32_t Grey = 0x808080;
inline constexpr std::uint32_t ActiveCaption = 0x000080;
inline constexpr std::uint32_t Desktop = 0x008080;
} // namespace colours

void ApplyClassicLook(QApplication& application);

// The system font: the desktop's sans-serif, bold, at the classic size.
QFont SystemFont();

} // namespace platform::host
