#pragma once
// A desktop button: a small framed pop-up that shows one application's icon. A double-click
// or Enter starts the application, the left button drags it, the right button shows its title,
// Tab and Shift+Tab walk the buttons in list order, and F2 brings up the manager. The button of
// an entry that accepts files takes files dropped on it and starts the application with them.

#include <cstdint>
#include <memory>

#include "platform/owl/frame_window.h"

class AppButton : public TFrameWindow {
public:
    // Takes its position, icon and whether it accepts files from the record CurrentApp
    // designates; the button owns the icon from now on.
    AppButton(TWindow* parent, LPCSTR title);
    ~AppButton() override;

protected:
    void SetupWindow() override;
    LPCSTR GetClassName() override;
    const TResponseTable& GetResponseTable() const override;

    void EvLButtonDblClk(UINT modKeys, const TPoint& point);
    void EvMouseMove(UINT modKeys, const TPoint& point);
    void EvLButtonDown(UINT modKeys, const TPoint& point);
    void EvLButtonUp(UINT modKeys, const TPoint& point);
    void EvRButtonUp(UINT modKeys, const TPoint& point);
    void EvRButtonDown(UINT modKeys, const TPoint& point);
    void EvClose();
    void EvPaint();
    void EvKeyDown(UINT key, UINT repeatCount, UINT flags);
    void EvSetFocus(HWND lostFocus);
    void EvKillFocus(HWND gainedFocus);
    void EvDropFiles(HDROP drop);
    LRESULT EvDisplayChange(WPARAM bitsPerPixel, LPARAM size);

private:
    struct IconRelease {
        void operator()(HICON icon) const;
    };
    struct ScreenDCRelease {
        void operator()(HDC dc) const;
    };
    struct FocusRectangle {
        std::int16_t left, top, right, bottom;
    };

    // Both mouse gestures hold the capture; it is released when neither needs it any more.
    void TakeHold();
    void GiveHoldBack();
    void FocusNextButton(bool backwards);
    void ShowManager();
    // The button's window rectangle as its attributes have it (moved by a drag under way).
    FocusRectangle ButtonRectangle() const;
    // Draws the drag outline at the focus rectangle on the screen DC, or removes it from there.
    void ToggleOutline();
    void RemoveTitlePopup();

    std::int16_t LastCursorX = 0;
    std::int16_t LastCursorY = 0;
    std::int16_t Dragging = 0;
    std::int16_t PopupShown = 0;
    std::int16_t DragStarted = 0;
    std::int16_t Moved = 0;
    std::unique_ptr<HICON__, IconRelease> Icon;
    FocusRectangle FocusRect{};
    std::unique_ptr<HDC__, ScreenDCRelease> ScreenDC;
    std::int8_t CaptureCount = 0;
    bool AcceptsFiles = false;
    TFrameWindow* TitlePopup = nullptr; // a child in the window tree, which owns it
};
