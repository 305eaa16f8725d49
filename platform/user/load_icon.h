#pragma once
// LoadIcon: an icon resource of a program module, or with a null instance one of the system's
// built-in icons (IDI_APPLICATION, IDI_HAND, IDI_QUESTION, IDI_EXCLAMATION, IDI_ASTERISK).

#include "platform/base/types.h"

// Null when the module has no such icon resource, or the name is no built-in icon.
HICON LoadIcon(HINSTANCE instance, LPCSTR name);
