#include "platform/host/application.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleHints>

#include "platform/host/input_filter.h"
#include "platform/host/look.h"

namespace platform::host {
namespace {

int applicationArgc = 1;
char applicationName[] = "kelvane";
char* applicationArgv[] = {applicationName, nullptr};

} // namespace

void EnsureApplication()
{
    if (QCoreApplication::instance())
        return;
    // The application object lives until the process ends, as the toolkit expects.
    auto* application = new QApplication(applicationArgc, applicationArgv);
    application->setQuitOnLastWindowClosed(false);
    ApplyClassicLook(*application);
    InstallInputFilter(*application);
}

void WaitForEvents()
{
    EnsureApplication();
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
}

void ProcessPendingEvents()
{
    EnsureApplication();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void Beep()
{
    EnsureApplication();
    QApplication::beep();
}

int DoubleClickInterval()
{
    EnsureApplication();
    return QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

} // namespace platform::host
