#include "platform/host/controls/host_control.h"

#include <utility>

#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include "platform/base/text.h"
#include "platform/host/controls/key_event_synthesis.h"
#include "platform/host/device_pixels.h"
#include "platform/host/input_filter.h"

namespace platform::host {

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

} // namespace platform::host
