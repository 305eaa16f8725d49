#pragma once
// The host side of a control built on a toolkit widget: the widget fills the control window's
// client area, follows the platform's font, enabled state and keyboard focus, and takes the
// keys the control's window procedure is sent. What the widget reports back (a click, a choice,
// an edit) is queued as input, so that it reaches the control's parent as WM_COMMAND through the
// message loop, in order. The interface is free of the toolkit.

#include <memory>
#include <string>

#include "platform/base/types.h"
#include "platform/host/dialog_font.h"

class QWidget;

namespace platform::host {

class WindowSurface;

// A key message as a control receives it: a key going down or up, or characters typed.
struct KeyStroke {
    enum class Kind { Down, Up, Characters };
    Kind kind = Kind::Down;
    int virtualKey = 0;
    std::string text; // Characters only: UTF-8 bytes, possibly part of a character
    bool shift = false;
    bool control = false;
};

class HostControl {
public:
    virtual ~HostControl();
    HostControl(const HostControl&) = delete;
    HostControl& operator=(const HostControl&) = delete;

    // Where the client area lies in the control's surface (window coordinates).
    void place(const RECT& client);
    void setFont(const FontDescription* font);
    void setEnabled(bool enabled);
    void setFocused(bool focused);
    void sendKey(const KeyStroke& key);

protected:
    // Takes the widget, already a child of the surface's widget.
    explicit HostControl(QWidget* widget);
    QWidget* widget() const;
    // The widget a key goes to; by default the control's own widget.
    virtual QWidget* keyTarget() const;

private:
    void flushPendingCharacter();
    void deliverKey(const KeyStroke& key);

    struct Holder;
    std::unique_ptr<Holder> holder_;
};

// Queues the notification for the control window whose surface holds the widget.
void QueueControlNotification(QWidget* widget, UINT code);

} // namespace platform::host
