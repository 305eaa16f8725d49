/*
 * Carries a program from start to exit. The constructor registers the object as the current one;
 * Run then initialises it, makes and shows the main window and pumps messages. A nonzero Status
 * left by initialisation, such as -1 when the window cannot be made, skips the loop and becomes
 * the result.
 */
#include "platform/owl/application.h"

#include "platform/user/messages.h"
#include "platform/user/modal_loop.h"

namespace {

TApplication* currentApplication = nullptr;

} // namespace

TApplication::TApplication(LPCSTR name, HINSTANCE instance, HINSTANCE previousInstance, LPCSTR commandLine,
    int showCommand)
    : name_(name ? name : ""),
      instance_(instance),
      previousInstance_(previousInstance),
      commandLine_(commandLine ? commandLine : ""),
      showCommand_(showCommand)
{
    currentApplication = this;
}

TApplication::~TApplication()
{
    // The window goes first, while Current still returns this object to code that runs during its
    // teardown.
    MainWindow.reset();
    if (currentApplication == this)
        currentApplication = nullptr;
}

TApplication* TApplication::Current() { return currentApplication; }

int TApplication::Run()
{
    // With a previous instance, the once-per-program step is skipped and only the per-instance
    // step runs.
    if (!previousInstance_)
        InitApplication();
    InitInstance();
    if (Status == 0)
        MessageLoop();
    return Status;
}

void TApplication::InitApplication() {}

void TApplication::InitInstance()
{
    InitMainWindow();
    if (!MainWindow) {
        Status = -1;
        return;
    }
    MainWindow->SetFlag(TWindow::Flag::MainWindow);
    if (!MainWindow->Create()) {
        Status = -1;
        return;
    }
    MainWindow->Show(showCommand_);
}

void TApplication::InitMainWindow() { SetMainWindow(new TFrameWindow(nullptr, name_.c_str())); }

bool TApplication::CanClose() { return !MainWindow || MainWindow->CanClose(); }

int TApplication::MessageLoop() { return platform::RunMessageLoop(); }
