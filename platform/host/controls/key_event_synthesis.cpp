#include "platform/host/controls/key_event_synthesis.h"

#include "platform/base/values/virtual_keys.h"
#include "platform/host/host_text.h"

namespace platform::host {
namespace {

// The toolkit key of a virtual key: the reverse of the input filter's key mapping.
int ToolkitKeyOf(int virtualKey)
{
    if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9'))
        return virtualKey;
    if (virtualKey >= VK_F1 && virtualKey < VK_F1 + 24)
        return Qt::Key_F1 + (virtualKey - VK_F1);
    switch (virtualKey) {
    case VK_TAB: return Qt::Key_Tab;
    case VK_RETURN: return Qt::Key_Return;
    case VK_ESCAPE: return Qt::Key_Escape;
    case VK_SPACE: return Qt::Key_Space;
    case VK_BACK: return Qt::Key_Backspace;
    case VK_DELETE: return Qt::Key_Delete;
    case VK_INSERT: return Qt::Key_Insert;
    case VK_HOME: return Qt::Key_Home;
    case VK_END: return Qt::Key_End;
    case VK_PRIOR: return Qt::Key_PageUp;
    case VK_NEXT: return Qt::Key_PageDown;
    case VK_LEFT: return Qt::Key_Left;
    case VK_RIGHT: return Qt::Key_Right;
    case VK_UP: return Qt::Key_Up;
    case VK_DOWN: return Qt::Key_Down;
    case VK_SHIFT: return Qt::Key_Shift;
    case VK_CONTROL: return Qt::Key_Control;
    case VK_MENU: return Qt::Key_Alt;
    default: return Qt::Key_unknown;
    }
}

} // namespace

QKeyEvent KeyEventFor(const KeyStroke& key)
{
    Qt::KeyboardModifiers modifiers;
    if (key.shift)
        modifiers |= Qt::ShiftModifier;
    if (key.control)
        modifiers |= Qt::ControlModifier;
    // A key press types nothing itself: its characters come as their own message, as they
    // do to every window, and the widget inserts them then.
    if (key.kind == KeyStroke::Kind::Characters)
        return QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, modifiers, ToHostText(key.text));
    const QEvent::Type type = key.kind == KeyStroke::Kind::Down ? QEvent::KeyPress : QEvent::KeyRelease;
    return QKeyEvent(type, ToolkitKeyOf(key.virtualKey), modifiers);
}

} // namespace platform::host
