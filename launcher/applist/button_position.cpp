/*
 * Asks the window first, since a button can be moved without ButtonX and ButtonY being updated.
 */
#include "launcher/applist/button_position.h"

#include "launcher/buttons/button_record_lookup.h"
#include "platform/user/window.h"

POINT SavedButtonPosition(const AppData& record)
{
    RECT window;
    if (GetWindowRect(ButtonWindow(record), &window))
        return {window.left, window.top};
    return {record.ButtonX, record.ButtonY};
}
