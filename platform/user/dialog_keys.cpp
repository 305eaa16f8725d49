#include "platform/user/dialog_keys.h"

BOOL IsDialogMessage(HWND, MSG*) { return FALSE; }

namespace platform {

bool IsDialogWindow(HWND) { return false; }

} // namespace platform
