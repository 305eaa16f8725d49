#include "platform/user/system_menu_tracking.h"

namespace platform {

void TrackSystemMenu(HWND) {}

} // namespace platform
