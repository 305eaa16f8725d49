/*
 * Stacks margin, body, margin, button row and margin for the height, and takes the width from
 * whichever of text, buttons or caption needs most.
 */
#include "platform/user/message_box_layout.h"

#include <algorithm>

namespace platform {

MessageBoxLayout LayOutMessageBox(const MessageBoxContent& content)
{
    using namespace message_box_metrics;
    MessageBoxLayout layout;
    const int iconRoom = content.icon ? IconSize + Margin : 0;
    const int bodyHeight = std::max(content.icon ? IconSize : 0, content.text.cy);
    layout.icon = POINT{Margin, Margin};
    // Text shorter than the icon is centred beside it: 16 high gives 12 + (32 - 16) / 2 = 20.
    layout.text = POINT{Margin + iconRoom, Margin + (bodyHeight - content.text.cy) / 2};

    const int count = std::max(1, content.buttonCount);
    const int rowWidth = count * ButtonWidth + (count - 1) * ButtonGap;
    // Two buttons need 2 * 72 + 12 = 156, or 180 with margins.
    const int width = std::max(
        {Margin + iconRoom + content.text.cx + Margin, rowWidth + 2 * Margin, content.captionWidth + CaptionRoom});
    const int buttonTop = Margin + bodyHeight + Margin;
    layout.client = SIZE{width, buttonTop + ButtonHeight + Margin};
    const int rowLeft = (width - rowWidth) / 2;
    for (int i = 0; i < count; ++i) {
        const int left = rowLeft + i * (ButtonWidth + ButtonGap);
        layout.buttons.push_back(RECT{left, buttonTop, left + ButtonWidth, buttonTop + ButtonHeight});
    }
    return layout;
}

} // namespace platform
