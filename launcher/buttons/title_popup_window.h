#pragma once
// The small bordered window that shows an application's title while the right mouse button is
// held on its desktop button. It is a plain frame window of the launcher's shared class: it adds
// no handlers, so it has no painting of its own.

#include "platform/owl/frame_window.h"

class TitlePopupWindow : public TFrameWindow {
public:
    TitlePopupWindow(TWindow* parent, LPCSTR title);

protected:
    LPCSTR GetClassName() override;
};
