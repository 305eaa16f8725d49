#pragma once
// What screen readers are told about the platform's windows: each window's role, name, states and
// label, worked out from its class, style, text and place in its dialog (a control is labelled by
// the static text that stands before it), and reports of the focus and of changed names.

#include <string>

#include "platform/base/types.h"

namespace platform {

// A longer account of the window than its name (a desktop button's command line).
void SetAccessibleDescription(HWND window, const std::string& description);

// Hands the name a control built on a toolkit widget takes from its label, and its description,
// to that widget; called once the control is made and whenever its label changes.
void UpdateHostedControlName(HWND control);

// The focus moved to the window (or to the part of it that a message box marks as focused).
void ReportFocusToAccessibility(HWND window);

// The window's text changed: its name, and the name of the control it labels.
void ReportTextChangeToAccessibility(HWND window);

} // namespace platform
