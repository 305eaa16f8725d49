#pragma once
// The small bordered window that shows an application's title while the right mouse button is
// held on its desktop button, and where it goes: its bottom-right corner at the cursor, kept 2
// pixels inside the screen's left and top edges. It is a plain frame window of the launcher's
// shared class: it adds no handlers, so it has no painting of its own.

#include "platform/base/types.h"
#include "platform/owl/frame_window.h"

class TitlePopupWindow : public TFrameWindow {
public:
    TitlePopupWindow(TWindow* parent, LPCSTR title);

protected:
    LPCSTR GetClassName() override;
};

// The pop-up's window rectangle for a title of the given extent, with the cursor in screen
// coordinates: the text and a 2-pixel margin on every side.
RECT TitlePopupPlacement(POINT cursor, SIZE titleExtent);
