#pragma once
// The host window: the hidden main window that owns the manager dialog and every desktop
// button, registers the launcher's one window class, and makes buttons on request.

#include "platform/owl/frame_window.h"

class AppEntry;
class AppButton;

class TMainWindow : public TFrameWindow {
public:
    TMainWindow(TWindow* parent, LPCSTR title);
    ~TMainWindow() override;

protected:
    LPCSTR GetClassName() override;
    void GetWindowClass(WNDCLASS& windowClass) override;
    void SetupWindow() override;
    const TResponseTable& GetResponseTable() const override;

    LRESULT EvCreateButton(WPARAM wParam, LPARAM lParam);
    LRESULT EvRecreateButton(WPARAM wParam, LPARAM lParam);
    LRESULT EvStartup(WPARAM wParam, LPARAM lParam);
    void EvClose();

private:
    AppEntry* ManagerDialog = nullptr;
    AppButton* NewButton = nullptr;
};
