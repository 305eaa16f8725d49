#pragma once
// Where a message box puts its icon, its text and its buttons, in client coordinates: the
// icon at the top left, the text beside it, the buttons centred in a row below.

#include <vector>

#include "platform/base/types.h"

namespace platform {

namespace message_box_metrics {
inline constexpr int Margin = 12;
inline constexpr int IconSize = 32;
inline constexpr int ButtonWidth = 72;
inline constexpr int ButtonHeight = 24;
inline constexpr int ButtonGap = 12;
inline constexpr int CaptionRoom = 48; // beside the caption text: the system-menu box and air
} // namespace message_box_metrics

struct MessageBoxContent {
    SIZE text; // the widest line and the height of all lines
    int captionWidth = 0;
    bool icon = false;
    int buttonCount = 1;
};

struct MessageBoxLayout {
    SIZE client;
    POINT icon;
    POINT text;
    std::vector<RECT> buttons;
};

MessageBoxLayout LayOutMessageBox(const MessageBoxContent& content);

} // namespace platform
