#pragma once
// A frame window: an overlapped window with caption and frame by default.

#include "platform/owl/window.h"

class TFrameWindow : public TWindow {
public:
    TFrameWindow(TWindow* parent, LPCSTR title = nullptr, TWindow* clientWindow = nullptr, bool shrinkToClient = false,
        HINSTANCE module = nullptr);

    TWindow* GetClientWindow() const { return clientWindow_; }

private:
    TWindow* clientWindow_;
};
