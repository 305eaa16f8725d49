#pragma once
// The host widget of an edit control: a single-line editor. What the user types is reported
// as EN_CHANGE; text the program sets is not.

#include <string>
#include <string_view>

#include "platform/host/controls/host_control.h"
#include "platform/host/controls/typing_limit.h"

namespace platform::host {

class HostEdit : public HostControl {
public:
    HostEdit(WindowSurface& surface, bool scrollsAutomatically);

    std::string text() const;
    void setText(std::string_view text);
    // The most bytes or characters the user may type; the program's texts may be longer.
    void setTypingLimit(int limit, LimitUnit unit);
    // Selects from start to end (in either order), the caret at end.
    void setSelection(int start, int end);
    void clearSelection();
    // The selection's first position and the position after it (the caret twice without one).
    std::pair<int, int> selection() const;
};

} // namespace platform::host
