/*
 * Describes the program's windows to the host's accessibility layer, reading the window records
 * afresh for each question. One object registers itself with the host and answers: child windows
 * are described by their control class, top-level windows by their state and role. Labels and
 * controls are paired purely by standing next to each other among their parent's children. The
 * functions at the end push changes of name, description and focus to the host, and send nothing
 * for a window without a surface.
 */
#include "platform/user/accessibility.h"

#include <algorithm>
#include <string_view>

#include "platform/base/text.h"
#include "platform/base/values/controls.h"
#include "platform/base/values/window_styles.h"
#include "platform/host/accessibility.h"
#include "platform/host/window_surface.h"
#include "platform/user/desktop_object.h"
#include "platform/user/focus.h"
#include "platform/user/menu_label.h"
#include "platform/user/message_box_window.h"
#include "platform/user/registered_class.h"
#include "platform/user/window.h"
#include "platform/user/window_record.h"

namespace platform {
namespace {

using host::AccessibleRole;
using host::AccessibleWindow;

enum class ControlKind { Other, Static, Button, Edit, ComboBox, ListBox };

// Goes by the registered class name in any letter case, so a control registered under another name
// counts as Other.
ControlKind kindOf(const WindowRecord& record)
{
    if (!record.windowClass)
        return ControlKind::Other;
    const std::string_view name = record.windowClass->name;
    if (EqualsIgnoringCase(name, "STATIC"))
        return ControlKind::Static;
    if (EqualsIgnoringCase(name, "BUTTON"))
        return ControlKind::Button;
    if (EqualsIgnoringCase(name, "EDIT"))
        return ControlKind::Edit;
    if (EqualsIgnoringCase(name, "COMBOBOX"))
        return ControlKind::ComboBox;
    if (EqualsIgnoringCase(name, "LISTBOX"))
        return ControlKind::ListBox;
    return ControlKind::Other;
}

bool isTextStatic(const WindowRecord& record)
{
    if (kindOf(record) != ControlKind::Static)
        return false;
    // The mask drops the flag bits, so a text static with SS_NOPREFIX still matches its alignment
    // type here.
    switch (record.style & SS_TYPEMASK) {
    case SS_LEFT:
    case SS_CENTER:
    case SS_RIGHT:
    case SS_SIMPLE:
    case SS_LEFTNOWORDWRAP: return true;
    default: return false;
    }
}

// Controls that take their name from a label rather than from their own text.
bool takesLabel(const WindowRecord& record)
{
    const ControlKind kind = kindOf(record);
    return kind == ControlKind::Edit || kind == ControlKind::ComboBox || kind == ControlKind::ListBox;
}

// The sibling just before or after a child window in its dialog's order, or null.
const WindowRecord* neighbourOf(const WindowRecord& record, int step)
{
    const auto* parent = FindWindowRecord(record.parent);
    if (!parent)
        return nullptr;
    const auto& siblings = parent->children;
    const auto at = std::find(siblings.begin(), siblings.end(), record.handle);
    if (at == siblings.end())
        return nullptr;
    // The index is signed so that the first child with step -1 gives -1 and is refused before the
    // cast; likewise the last of three siblings with step 1 gives 3, which is past the end.
    const auto index = (at - siblings.begin()) + step;
    if (index < 0 || index >= static_cast<std::ptrdiff_t>(siblings.size()))
        return nullptr;
    return FindWindowRecord(siblings[static_cast<std::size_t>(index)]);
}

// A label names the control that follows it in the template, and that control only.
const WindowRecord* labelOf(const WindowRecord& control)
{
    // For the children label, edit, list box, the edit gets the label, but the list box gets none
    // because the edit stands before it.
    const auto* before = takesLabel(control) ? neighbourOf(control, -1) : nullptr;
    return before && isTextStatic(*before) ? before : nullptr;
}

const WindowRecord* labelledBy(const WindowRecord& label)
{
    // The mirror of labelOf: both apply the same two tests to the same adjacent pair, so a label
    // and its control always name each other.
    const auto* after = isTextStatic(label) ? neighbourOf(label, 1) : nullptr;
    return after && takesLabel(*after) ? after : nullptr;
}

std::string shownText(const WindowRecord& record)
{
    // The class is checked as well because the same style bit can mean something else in another
    // control class. With the flag on a static, "R&D" keeps its ampersand.
    if (record.style & SS_NOPREFIX && kindOf(record) == ControlKind::Static)
        return record.text;
    return ParseMenuLabel(record.text).shown;
}

std::string shortcutOf(const WindowRecord& record)
{
    if (kindOf(record) == ControlKind::Static && (record.style & SS_NOPREFIX))
        return {};
    // A mnemonic of n gives "Alt+N"; a zero means the text has none, and the shortcut stays empty.
    const char mnemonic = MnemonicOf(record.text);
    return mnemonic ? std::string("Alt+") + AsciiUpper(mnemonic) : std::string();
}

bool shownOnDesktop(const WindowRecord& record) { return record.surface && record.surface->isShownOnHost(); }

// The order of the tests decides the role: hidden comes before minimized, and both come before the
// message box and the window's own role. A minimized message box is therefore a push button
// without parts, not an alert.
void describeTopLevel(const WindowRecord& record, AccessibleWindow& window)
{
    window.name = DesktopNameOf(record);
    if (!shownOnDesktop(record)) {
        // Not on the desktop at all (the launcher's hidden main window): nothing to press.
        window.role = AccessibleRole::Window;
        return;
    }
    if (record.minimized) {
        // A desktop icon: a double-click or Enter brings the window back.
        window.role = AccessibleRole::PushButton;
        window.focusable = true;
        return;
    }
    if (const auto* box = MessageBoxWindow::FromWindow(record.handle)) {
        window.role = AccessibleRole::Alert;
        window.parts = box->accessibleParts();
        return;
    }
    switch (WindowRoleOf(record)) {
    case host::WindowRole::Dialog: window.role = AccessibleRole::Dialog; return;
    // A button's title pop-up.
    case host::WindowRole::DesktopTip: window.role = AccessibleRole::ToolTip; return;
    case host::WindowRole::DesktopIcon:
    case host::WindowRole::DesktopObject:
        window.role = AccessibleRole::PushButton;
        window.focusable = true;
        return;
    case host::WindowRole::PopupMenu:
    case host::WindowRole::Normal: window.role = AccessibleRole::Window; return;
    }
}

void describeChild(const WindowRecord& record, AccessibleWindow& window)
{
    switch (kindOf(record)) {
    case ControlKind::Static:
        if (isTextStatic(record)) {
            window.role = AccessibleRole::Label;
            window.name = shownText(record);
            window.shortcut = shortcutOf(record);
            if (const auto* control = labelledBy(record))
                window.labelFor = control->handle;
        } else if ((record.style & SS_TYPEMASK) == SS_ICON) {
            // Its text names the icon resource, which tells a reader nothing.
            window.role = AccessibleRole::Graphic;
        } else if (!record.text.empty()) {
            // A picture that says what it shows in its text.
            window.role = AccessibleRole::Graphic;
            // The text is passed on as it stands, with no mnemonic parsing, unlike a label's.
            window.name = record.text;
        }
        return;
    case ControlKind::Edit:
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
        // The holder of the toolkit's widget: the widget is the control a reader sees.
        if (const auto* label = labelOf(record)) {
            window.name = shownText(*label);
            window.labelledBy = label->handle;
        }
        return;
    // Role and name keep their defaults; describe still fills in the description and the enabled
    // state.
    case ControlKind::Button: return;
    case ControlKind::Other: window.name = record.text; return;
    }
}

// Holds no window state of its own, so a handle whose record is gone gets an empty description or
// a null surface instead of stale data.
class WindowTableAccessibility final : public host::AccessibleWindows {
public:
    WindowTableAccessibility() { host::SetAccessibleWindows(this); }

    AccessibleWindow describe(HWND handle) const override
    {
        const auto* record = FindWindowRecord(handle);
        if (!record)
            return {};
        AccessibleWindow window;
        window.description = record->accessibleDescription;
        window.enabled = record->enabled;
        if (record->isChild())
            describeChild(*record, window);
        else
            describeTopLevel(*record, window);
        // Has to follow the branch above, which sets focusable. Only minimized windows, desktop
        // icons and desktop objects set it, so a child window is never reported as focused here.
        window.focused = window.focusable && GetFocus() == handle;
        return window;
    }

    // The record keeps ownership of the surface; the pointer is good only as long as the record
    // holds it.
    host::WindowSurface* surfaceOf(HWND handle) const override
    {
        auto* record = FindWindowRecord(handle);
        return record ? record->surface.get() : nullptr;
    }
};

const WindowTableAccessibility& accessibility()
{
    // Made once, on the first call, so the constructor registers with the host a single time, and
    // the object lives until the program's statics are destroyed.
    static const WindowTableAccessibility instance;
    return instance;
}

// Registered while the program's statics are made, before any window can be asked about.
const WindowTableAccessibility& registered = accessibility();

} // namespace

void SetAccessibleDescription(HWND window, const std::string& description)
{
    if (auto* record = FindWindowRecord(window)) {
        // Stored first, because the update below reads the description back from the record. It is
        // kept even when the window has no surface yet.
        record->accessibleDescription = description;
        UpdateHostedControlName(window);
    }
}

void UpdateHostedControlName(HWND control)
{
    const auto* record = FindWindowRecord(control);
    // Only edits, combo boxes and list boxes are passed on, the kinds whose name comes from a
    // label; other windows are left alone.
    if (!record || !record->surface || !takesLabel(*record))
        return;
    const AccessibleWindow window = registered.describe(control);
    host::DescribeHostedControl(*record->surface, window.name, window.description);
}

void ReportFocusToAccessibility(HWND window)
{
    auto* record = FindWindowRecord(window);
    if (!record || !record->surface)
        return;
    const AccessibleWindow described = registered.describe(window);
    // Only a message box fills in parts, so for other windows the search finds nothing and -1 is
    // sent. With the third part focused, 2 is sent.
    const auto part = std::find_if(described.parts.begin(), described.parts.end(),
        [](const host::AccessiblePart& p) { return p.focused; });
    host::ReportAccessibleFocus(*record->surface,
        part == described.parts.end() ? -1 : static_cast<int>(part - described.parts.begin()));
}

void ReportTextChangeToAccessibility(HWND window)
{
    auto* record = FindWindowRecord(window);
    if (!record || !record->surface)
        return;
    host::ReportAccessibleNameChange(*record->surface);
    // A label's text is also the name of the control after it, so that control's widget must be
    // given the new name too. For a window that is not a text static, labelledBy gives null and
    // only its own change is reported.
    if (const auto* control = labelledBy(*record))
        UpdateHostedControlName(control->handle);
}

} // namespace platform
