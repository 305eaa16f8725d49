#include "platform/host/application.h"

#include <string>
#include <vector>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleHints>

#include "platform/host/accessibility.h"
#include "platform/host/image_decoding.h"
#include "platform/host/input_filter.h"
#include "platform/host/look.h"
#include "platform/host/toolkit_start.h"

namespace platform::host {
namespace {

// The application object keeps argc and argv for its whole life: the program's name (which the
// windows' class hint carries) and the toolkit options from the command line.
struct ApplicationArguments {
    std::vector<std::string> texts;
    std::vector<char*> pointers;
    int count = 0;
};

std::string& programName()
{
    static std::string name = "kelvane";
    return name;
}

// Kept as an image: a pixmap needs the application object, which may not be there yet.
QImage& programIcon()
{
    static QImage icon;
    return icon;
}

void showProgramIcon()
{
    if (!programIcon().isNull())
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(programIcon())));
}

ApplicationArguments& applicationArguments()
{
    static ApplicationArguments arguments;
    if (!arguments.texts.empty())
        return arguments;
    arguments.texts = {programName()};
    for (const auto& argument : ToolkitArguments())
        arguments.texts.push_back(argument);
    for (auto& text : arguments.texts)
        arguments.pointers.push_back(text.data());
    arguments.pointers.push_back(nullptr);
    arguments.count = static_cast<int>(arguments.texts.size());
    return arguments;
}

// Windows shown since the host's events were last handled.
int windowsShownUnhandled = 0;

// How many windows may be shown in a row before their events are handled: the toolkit searches
// its whole queue of X events for each expose and configure event it takes out, so a queue
// that grows with the number of windows makes a burst of them cost their square.
constexpr int WindowsShownBeforeHandling = 200;

} // namespace

void EnsureApplication()
{
    if (QCoreApplication::instance())
        return;
    // The application object lives until the process ends, as the toolkit expects.
    auto& arguments = applicationArguments();
    auto* application = new QApplication(arguments.count, arguments.pointers.data());
    application->setQuitOnLastWindowClosed(false);
    // The class part of the windows' class hint.
    QString className = QString::fromStdString(programName());
    if (!className.isEmpty())
        className[0] = className[0].toUpper();
    QCoreApplication::setApplicationName(className);
    showProgramIcon();
    ApplyClassicLook(*application);
    InstallInputFilter(*application);
    InstallAccessibility();
}

void SetProgramName(std::string_view name)
{
    if (!name.empty())
        programName() = std::string(name);
}

void SetProgramIcon(const Image& icon)
{
    if (icon.empty())
        return;
    programIcon() = QImageFromImage(icon);
    if (QCoreApplication::instance())
        showProgramIcon();
}

void WaitForEvents()
{
    EnsureApplication();
    windowsShownUnhandled = 0;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
}

void ProcessPendingEvents()
{
    EnsureApplication();
    windowsShownUnhandled = 0;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void NoteWindowShown()
{
    if (++windowsShownUnhandled >= WindowsShownBeforeHandling)
        ProcessPendingEvents();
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
