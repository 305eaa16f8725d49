#pragma once
// The message box itself: a captioned window with a dialog frame, centred on the screen, that
// shows an icon, the text and OK or Yes and No buttons, and runs modally: its owner is
// disabled and every other window keeps working until it is answered.

#include <optional>
#include <string>
#include <vector>

#include "platform/base/types.h"
#include "platform/host/accessibility.h"
#include "platform/user/message_box.h"
#include "platform/user/message_box_layout.h"

namespace platform {

class MessageBoxWindow {
public:
    explicit MessageBoxWindow(const MessageBoxRequest& request);
    ~MessageBoxWindow();
    MessageBoxWindow(const MessageBoxWindow&) = delete;
    MessageBoxWindow& operator=(const MessageBoxWindow&) = delete;

    // Shows the box and waits for the answer: IDOK, IDYES or IDNO. Esc, Close and a box
    // destroyed with its owner answer as the last button does (OK or No).
    int run();

    // The box behind a window, if the window is a message box.
    static const MessageBoxWindow* FromWindow(HWND window);
    // Its text, line by line, and its buttons, as a screen reader reads them.
    std::vector<host::AccessiblePart> accessibleParts() const;

private:
    struct Button {
        std::string label;
        int answer;
    };

    static LRESULT procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    bool key(WPARAM virtualKey);
    void press(POINT client);
    void release(POINT client);
    void paint(HDC dc) const;
    void focusButton(std::size_t index);
    int escapeAnswer() const { return buttons_.back().answer; }

    HWND owner_ = nullptr;
    HWND window_ = nullptr;
    HICON icon_ = nullptr;
    std::vector<std::string> lines_;
    std::vector<Button> buttons_;
    MessageBoxLayout layout_;
    int lineHeight_ = 0;
    std::size_t focused_ = 0;
    std::optional<std::size_t> pressed_; // the button held down with the mouse
    bool pressedLooksDown_ = false;      // the cursor is on the held button
    int answer_ = 0;
};

} // namespace platform
