#pragma once
// The host side of edit controls: the host widget, a single-line editor. What the user types is
// reported as EN_CHANGE; text the program sets is not. The line editor itself, which combo boxes
// share, is in edit_widget.h.

#include <string>
#include <string_view>
#include <utility>

#include "platform/host/controls/host_control.h"

namespace platform::host {

// What a field's typing limit counts: the bytes of its UTF-8 text, as a field whose text goes
// into a fixed buffer needs (a path, a profile value), or the characters the user sees (a title).
enum class LimitUnit { Bytes, Characters };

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
