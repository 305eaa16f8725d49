#include "launcher/applist/button_position.h"

#include "launcher/buttons/app_button.h"
#include "platform/user/window.h"

POINT SavedButtonPosition(const AppData& record)
{
    RECT window;
    if (record.Button && GetWindowRect(record.Button->GetHandle(), &window))
        return { window.left, window.top };
    return { record.ButtonX, record.ButtonY };
}
