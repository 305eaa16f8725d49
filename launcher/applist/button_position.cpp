#include "launcher/applist/button_position.h"

POINT SavedButtonPosition(const AppData& record) { return {record.ButtonX, record.ButtonY}; }
