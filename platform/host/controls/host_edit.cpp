/*
 * Wraps a single-line Qt editor as an edit control. Text and selection calls pass through the
 * shared line editor helpers, which accept a null editor, so once the window has deleted the
 * widget they read as empty or do nothing. The typing limit goes to the editor directly and
 * therefore checks for null itself.
 */
#include "platform/host/controls/host_edit.h"

#include "platform/base/values/controls.h"
#include "platform/host/controls/classic_line_edit.h"
#include "platform/host/controls/control_notification.h"
#include "platform/host/controls/line_edit_text.h"
#include "platform/host/window_surface.h"

namespace platform::host {
namespace {

ClassicLineEdit* makeEditor(WindowSurface& surface, bool scrollsAutomatically)
{
    auto* editor = new ClassicLineEdit(surface.widget());
    editor->setScrollsAutomatically(scrollsAutomatically);
    // textEdited is raised by user edits and not by setText. The editor is also the connection's
    // context, so the connection ends with it.
    QObject::connect(editor, &QLineEdit::textEdited, editor, [editor] { QueueControlNotification(editor, EN_CHANGE); });
    return editor;
}

} // namespace

HostEdit::HostEdit(WindowSurface& surface, bool scrollsAutomatically)
    : HostControl(makeEditor(surface, scrollsAutomatically))
{
}

std::string HostEdit::text() const { return TextOf(static_cast<const QLineEdit*>(widget())); }

void HostEdit::setText(std::string_view text) { SetTextOf(static_cast<QLineEdit*>(widget()), text); }

void HostEdit::setTypingLimit(int limit, LimitUnit unit)
{
    if (auto* editor = static_cast<ClassicLineEdit*>(widget()))
        editor->setTypingLimit(limit, unit);
}

void HostEdit::setSelection(int start, int end) { SelectIn(static_cast<QLineEdit*>(widget()), start, end); }

void HostEdit::clearSelection() { DeselectIn(static_cast<QLineEdit*>(widget())); }

std::pair<int, int> HostEdit::selection() const { return SelectionOf(static_cast<const QLineEdit*>(widget())); }

} // namespace platform::host
