// The host's handlers that make and replace desktop buttons.
#include "launcher/shell/main_window.h"

LRESULT TMainWindow::EvCreateButton(WPARAM, LPARAM) { return 0; }

LRESULT TMainWindow::EvRecreateButton(WPARAM, LPARAM) { return 0; }
