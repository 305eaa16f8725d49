#pragma once
// The window classes the platform itself provides: the dialog class and the controls
// ("BUTTON", "STATIC", "EDIT", "COMBOBOX", "LISTBOX"). They exist before any program registers a class.

namespace platform {

// The standard dialog class's name.
inline constexpr const char* DialogClassName = "#32770";

// Registers the platform's classes the first time it is called; later calls do nothing.
void RegisterSystemClasses();

} // namespace platform
