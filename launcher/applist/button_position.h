#pragma once
// Where a record's desktop button stands, as the settings file stores it.

#include "launcher/applist/app_data.h"
#include "platform/base/types.h"

// The screen position of the button window's top left corner; for a record without a button
// (or whose window is gone), the position last asked for, ButtonX and ButtonY.
POINT SavedButtonPosition(const AppData& record);
