#pragma once
// Drives the modal icon picker from a test: steps queued before the manager's Icon command runs
// are run one by one from inside the picker's modal loop, each with the picker's window. Each
// step is posted (to a hidden window) only when the one before has run, so what a step posts is
// handled before the next step. A last step cancels the picker if no step closed it, so that the
// modal loop always ends.

#include <deque>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/base/values/controls.h"
#include "platform/base/values/message_boxes.h"
#include "platform/base/values/messages.h"
#include "platform/base/values/window_styles.h"
#include "platform/user/dialog.h"
#include "platform/user/messages.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"
#include "platform/user/window_record.h"

namespace test {

// The open icon picker, or null.
inline HWND FindPicker()
{
    for (const HWND window : platform::TopLevelWindows()) {
        char caption[64];
        GetWindowText(window, caption, sizeof caption);
        if (std::string(caption) == "Kelvane - Find Icon" && IsWindowVisible(window))
            return window;
    }
    return nullptr;
}

inline std::string ItemText(HWND dialog, int id)
{
    char buffer[256];
    GetDlgItemText(dialog, id, buffer, sizeof buffer);
    return buffer;
}

class PickerDriver {
public:
    using Step = std::function<void(HWND picker)>;

    PickerDriver()
    {
        WNDCLASS windowClass;
        windowClass.lpfnWndProc = &PickerDriver::procedure;
        windowClass.lpszClassName = ClassName;
        RegisterClass(&windowClass);
        window_ = CreateWindow(ClassName, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
        SetWindowLongPtr(window_, GWL_USERDATA, reinterpret_cast<std::intptr_t>(this));
    }
    ~PickerDriver() { DestroyWindow(window_); }
    PickerDriver(const PickerDriver&) = delete;
    PickerDriver& operator=(const PickerDriver&) = delete;

    // Queues a step; call finish() after the last one.
    void then(Step step)
    {
        steps_.push_back(std::move(step));
        if (steps_.size() == 1)
            PostMessage(window_, RunStep, 0, 0);
    }
    // A press of one of the picker's buttons.
    void press(int id)
    {
        then([id](HWND picker) {
            SendMessage(picker, WM_COMMAND, static_cast<WPARAM>(MAKELPARAM(static_cast<WORD>(id), BN_CLICKED)),
                reinterpret_cast<LPARAM>(GetDlgItem(picker, id)));
        });
    }
    void type(int id, const std::string& text)
    {
        then([id, text](HWND picker) { SetDlgItemText(picker, id, text.c_str()); });
    }
    void finish()
    {
        then([](HWND picker) {
            ADD_FAILURE() << "the picker was still open after the last step";
            SendMessage(picker, WM_COMMAND, IDCANCEL, 0);
        });
    }

    // How many steps found the picker open.
    int stepsRun = 0;

private:
    static constexpr const char* ClassName = "PickerDriverTest";
    static constexpr UINT RunStep = WM_USER + 300;

    static LRESULT procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message != RunStep)
            return DefWindowProc(window, message, wParam, lParam);
        auto* driver = reinterpret_cast<PickerDriver*>(GetWindowLongPtr(window, GWL_USERDATA));
        if (!driver || driver->steps_.empty())
            return 0;
        if (const HWND picker = FindPicker()) {
            ++driver->stepsRun;
            driver->steps_.front()(picker);
        }
        driver->steps_.pop_front();
        if (!driver->steps_.empty())
            PostMessage(window, RunStep, 0, 0);
        return 0;
    }

    HWND window_ = nullptr;
    std::deque<Step> steps_;
};

} // namespace test
