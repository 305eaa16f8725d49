#pragma once
// Where a record's desktop button is saved, as the settings file stores it.

#include "launcher/applist/app_data.h"
#include "platform/base/types.h"

// The record's saved place, ButtonX and ButtonY: where the user last dropped the button, or
// where the settings file or the editing commands put it. Where the button is shown instead
// (moved into a work area, off a monitor that is gone, or by the window manager) is not saved.
inline POINT SavedButtonPosition(const AppData& record) { return {record.ButtonX, record.ButtonY}; }
