#pragma once
// The window that shows an open menu: white with black text, greyed items grey, the
// highlighted item in white on dark blue, separators as lines, mnemonics underlined.

#include <optional>
#include <vector>

#include "platform/base/types.h"
#include "platform/user/menu_item.h"

namespace platform {

// The window class of open menus.
inline constexpr LPCSTR MenuClassName = "#32768";

class MenuPopup {
public:
    // Makes the window, hidden, owned by owner's top-level window.
    MenuPopup(HWND owner, std::vector<MenuItem> items);
    ~MenuPopup();
    MenuPopup(const MenuPopup&) = delete;
    MenuPopup& operator=(const MenuPopup&) = delete;

    HWND window() const { return window_; }
    // The size of the whole window, border included.
    SIZE size() const;
    // Shows the window with its top-left corner there, without activating it.
    void show(POINT topLeft);

    const std::vector<MenuItem>& items() const { return items_; }
    std::optional<std::size_t> highlighted() const { return highlighted_; }
    void highlight(std::optional<std::size_t> index);
    // Moves the highlight to the next item (step 1) or the previous one (-1) that is no
    // separator, wrapping round.
    void moveHighlight(int step);
    // The item under a point in client coordinates, or nothing (outside, or a separator).
    std::optional<std::size_t> itemAt(POINT client) const;

private:
    static LRESULT procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void layOut();
    void paint(HDC dc) const;
    RECT rowRect(std::size_t index) const;

    HWND window_ = nullptr;
    std::vector<MenuItem> items_;
    std::vector<int> rowTops_; // one more than items_: the last is the bottom of the last row
    int labelWidth_ = 0;
    int shortcutWidth_ = 0;
    int clientWidth_ = 0;
    std::optional<std::size_t> highlighted_;
};

} // namespace platform
