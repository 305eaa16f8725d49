#pragma once
// Where the starts being made come from: the window the user acted on and the name the desktop
// shows for what starts. While an origin lives, ShellExecute announces its starts under that
// name, and a failed start's desktop notification carries it and replaces the one shown before
// for the same window.

#include <string>

#include "platform/base/types.h"

namespace platform {

class StartOrigin {
public:
    StartOrigin(HWND window, std::string title);
    ~StartOrigin();
    StartOrigin(const StartOrigin&) = delete;
    StartOrigin& operator=(const StartOrigin&) = delete;

    HWND window() const { return window_; }
    const std::string& title() const { return title_; }

    // The innermost origin alive, or null.
    static const StartOrigin* current();

private:
    HWND window_;
    std::string title_;
    const StartOrigin* outer_;
};

} // namespace platform
