#include "platform/host/controls/host_control.h"

#include <utility>

#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include "platform/base/text.h"
#include "platform/base/values/virtual_keys.h"
#include "platform/host/device_pixels.h"
#include "platform/host/host_text.h"
#include "platform/host/input_filter.h"
#include "platform/host/input_sink.h"
#include "platform/host/surface_widget.h"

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

// The toolkit key event for a key message the control is sent.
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

} // namespace

// The widget belongs to the surface's widget, which deletes it with the window.
struct HostControl::Holder {
    QPointer<QWidget> widget;
    // The bytes of a character whose WM_CHAR messages have not all arrived yet.
    std::string pendingCharacter;
};

HostControl::HostControl(QWidget* widget) : holder_(std::make_unique<Holder>())
{
    holder_->widget = widget;
    // Focus follows the platform's focus only: the toolkit never moves it on its own.
    widget->setFocusPolicy(Qt::NoFocus);
    widget->setContextMenuPolicy(Qt::NoContextMenu);
    // Drags pass through controls to the window that accepts files, as dropped files do on the
    // classic desktop: a line edit would take a file drag's text otherwise.
    widget->setAcceptDrops(false);
    for (auto* part : widget->findChildren<QWidget*>())
        part->setAcceptDrops(false);
    widget->show();
}

HostControl::~HostControl() = default;

QWidget* HostControl::widget() const { return holder_->widget; }

QWidget* HostControl::keyTarget() const { return widget(); }

void HostControl::place(const RECT& client)
{
    if (auto* w = widget())
        w->setGeometry(ToLogicalInWindow(client));
}

void HostControl::setFont(const FontDescription* font)
{
    if (auto* w = widget())
        w->setFont(DesktopFont(font));
}

void HostControl::setEnabled(bool enabled)
{
    if (auto* w = widget())
        w->setEnabled(enabled);
}

void HostControl::setFocused(bool focused)
{
    auto* w = widget();
    if (!w)
        return;
    if (focused)
        w->setFocus(Qt::OtherFocusReason);
    else
        w->clearFocus();
}

void HostControl::sendKey(const KeyStroke& key)
{
    // A character of several bytes comes as one WM_CHAR per byte; the widget takes it whole.
    // A byte that cannot begin or continue one goes in as the Latin-1 character it is, and so do
    // the bytes of a character cut short by another key.
    std::string& pending = holder_->pendingCharacter;
    if (key.kind != KeyStroke::Kind::Characters) {
        flushPendingCharacter();
        deliverKey(key);
        return;
    }
    for (const char byte : key.text) {
        std::string joined = pending + byte;
        if (!pending.empty() && !IsIncompleteCharacter(joined) && CharacterAt(joined, 0).length != joined.size()) {
            flushPendingCharacter();
            joined = std::string(1, byte);
        }
        if (IsIncompleteCharacter(joined)) {
            pending = std::move(joined);
            continue;
        }
        pending.clear();
        KeyStroke character = key;
        character.text = std::move(joined);
        deliverKey(character);
    }
}

void HostControl::flushPendingCharacter()
{
    const std::string pending = std::exchange(holder_->pendingCharacter, std::string());
    for (const char byte : pending) {
        KeyStroke character;
        character.kind = KeyStroke::Kind::Characters;
        character.text = std::string(1, byte);
        deliverKey(character);
    }
}

void HostControl::deliverKey(const KeyStroke& key)
{
    QKeyEvent event = KeyEventFor(key);
    // As the toolkit does with a key from the desktop: the shortcut check first, then the key,
    // to whichever widget has the focus after the check (a dropped list may have closed).
    if (event.type() == QEvent::KeyPress)
        if (QWidget* target = keyTarget()) {
            QKeyEvent shortcutCheck(QEvent::ShortcutOverride, event.key(), event.modifiers(), event.text());
            SendPastInputFilter(target, shortcutCheck);
        }
    if (QWidget* target = keyTarget())
        SendPastInputFilter(target, event);
}

void QueueControlNotification(QWidget* widget, UINT code)
{
    if (const auto* surface = SurfaceOf(widget))
        ReportInput(InputEvent{.kind = InputKind::Notification, .window = surface->window(), .notificationCode = code});
}

} // namespace platform::host
