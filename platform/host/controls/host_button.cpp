/*
 * Puts a check box or a push button behind one interface and turns its clicks into queued
 * BN_CLICKED notifications. Methods fetch the widget anew and allow for its being gone: changes
 * then do nothing, and checked() gives false.
 */
#include "platform/host/controls/host_button.h"

#include <QKeySequence>
#include <QPushButton>

#include "platform/base/values/controls.h"
#include "platform/host/controls/classic_check_box.h"
#include "platform/host/controls/classic_push_button.h"
#include "platform/host/controls/control_notification.h"
#include "platform/host/host_text.h"
#include "platform/host/window_surface.h"

namespace platform::host {
namespace {

QAbstractButton* makeButton(WindowSurface& surface, HostButton::Kind kind)
{
    QWidget* parent = surface.widget();
    QAbstractButton* button = nullptr;
    if (kind == HostButton::Kind::CheckBox)
        button = new ClassicCheckBox(parent);
    else
        button = new ClassicPushButton(parent);
    // The button is also the context object, so the connection ends with it and the captured
    // pointer is not used afterwards. setChecked emits no clicked signal, so a change by the
    // program sends no notification.
    QObject::connect(button, &QAbstractButton::clicked, button,
        [button] { QueueControlNotification(button, BN_CLICKED); });
    return button;
}

} // namespace

HostButton::HostButton(WindowSurface& surface, Kind kind, std::string_view text)
    : HostControl(makeButton(surface, kind)), kind_(kind)
{
    setText(text);
}

void HostButton::setText(std::string_view text)
{
    auto* button = static_cast<QAbstractButton*>(widget());
    if (!button)
        return;
    // Setting text with an '&' installs a shortcut, so the clearing must follow each change of
    // text.
    button->setText(ToHostText(text));
    // The dialog manager handles mnemonics itself; the toolkit's own shortcut would bypass it.
    button->setShortcut(QKeySequence());
}

void HostButton::setDefaultLook(bool isDefault)
{
    // The cast gives null for a check box, which has no default look.
    if (auto* button = qobject_cast<QPushButton*>(widget()))
        button->setDefault(isDefault);
}

bool HostButton::checked() const
{
    const auto* button = static_cast<QAbstractButton*>(widget());
    return button && button->isChecked();
}

void HostButton::setChecked(bool checked)
{
    if (auto* button = static_cast<QAbstractButton*>(widget()); button && kind_ == Kind::CheckBox)
        button->setChecked(checked);
}

void HostButton::click()
{
    // Emits clicked as a user's click does, so the notification is queued; a disabled button
    // ignores it.
    if (auto* button = static_cast<QAbstractButton*>(widget()))
        button->click();
}

} // namespace platform::host
