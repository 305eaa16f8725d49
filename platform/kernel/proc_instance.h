#pragma once
// Procedure instances. Every call of a dialog procedure here already runs with the program's
// own data, so a procedure instance is the procedure itself and needs no freeing.

#include "platform/base/types.h"

DLGPROC MakeProcInstance(DLGPROC procedure, HINSTANCE instance);
