#pragma once
// The application object: makes the main window and runs the message loop.

#include <memory>
#include <string>

#include "platform/base/types.h"
#include "platform/owl/frame_window.h"

class TApplication {
public:
    TApplication(LPCSTR name, HINSTANCE instance, HINSTANCE previousInstance, LPCSTR commandLine, int showCommand);
    virtual ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Initialises, makes and shows the main window, and runs the message loop until WM_QUIT.
    virtual int Run();
    virtual void InitApplication();
    virtual void InitInstance();
    virtual void InitMainWindow();
    // The close query of the whole program: the main window's.
    virtual bool CanClose();

    void SetMainWindow(TFrameWindow* window) { MainWindow.reset(window); }
    HINSTANCE GetInstance() const { return instance_; }
    const std::string& GetName() const { return name_; }

    // The running application object, or null.
    static TApplication* Current();

    std::unique_ptr<TFrameWindow> MainWindow;
    int Status = 0;

protected:
    int MessageLoop();

private:
    std::string name_;
    HINSTANCE instance_;
    HINSTANCE previousInstance_;
    std::string commandLine_;
    int showCommand_;
};
