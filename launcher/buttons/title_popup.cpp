#include "launcher/buttons/title_popup.h"

#include "launcher/shell/frame_class_name.h"

TitlePopupWindow::TitlePopupWindow(TWindow* parent, LPCSTR title) : TFrameWindow(parent, title) {}

LPCSTR TitlePopupWindow::GetClassName() { return FrameClassName(GetModule()); }

RECT TitlePopupPlacement(POINT cursor, SIZE titleExtent)
{
    const int width = titleExtent.cx + 4;
    const int height = titleExtent.cy + 4;
    int left = cursor.x - width;
    int top = cursor.y - height;
    if (left <= 0)
        left = 2;
    if (top <= 0)
        top = 2;
    return RECT{left, top, left + width, top + height};
}
