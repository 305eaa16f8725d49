/*
 * Builds the monitor list afresh on each call from the toolkit's screens and the docks' struts,
 * and passes changes in either to a single observer. All change signals meet in reportChange,
 * which carries no details, so the observer has to ask for the monitors again.
 */
#include "platform/host/screen.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/host/application.h"
#include "platform/host/device_pixels.h"
#include "platform/host/dock_struts.h"

namespace platform::host {
namespace {

ScreenObserver* observer = nullptr;

void reportChange()
{
    // Comes before the observer is told, since it may call Monitors() straight away.
    ForgetDockStruts();
    if (observer)
        observer->screenLayoutChanged();
}

void watchScreen(QScreen* screen)
{
    QObject::connect(screen, &QScreen::geometryChanged, qApp, reportChange);
    QObject::connect(screen, &QScreen::availableGeometryChanged, qApp, reportChange);
}

} // namespace

std::vector<Monitor> Monitors()
{
    EnsureApplication();
    std::vector<const QScreen*> screens;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary)
        screens.push_back(primary);
    // The primary screen is already at the front and is skipped here, so that it is listed once.
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != primary)
            screens.push_back(screen);
    std::vector<RECT> rects;
    rects.reserve(screens.size());
    for (const QScreen* screen : screens)
        rects.push_back(DeviceRectOf(*screen));
    // The docks' struts say what each monitor leaves free; the desktop's one work area, where a
    // manager publishes it, describes the whole screen only.
    const auto struts = WorkAreasFromStruts(rects);
    // Index i stands for the same monitor in screens, rects and struts. Without struts, the
    // toolkit's available geometry serves as the work area.
    std::vector<Monitor> monitors;
    for (std::size_t i = 0; i < screens.size(); ++i)
        monitors.push_back(
            Monitor{rects[i], struts ? (*struts)[i] : ToDevice(*screens[i], screens[i]->availableGeometry())});
    if (monitors.empty())
        monitors.push_back(Monitor{RECT{0, 0, 640, 480}, RECT{0, 0, 640, 480}});
    return monitors;
}

void SetScreenObserver(ScreenObserver* screenObserver)
{
    EnsureApplication();
    // With an observer already set, only the pointer changes; connecting again would report each
    // change twice.
    if (observer) {
        observer = screenObserver;
        return;
    }
    observer = screenObserver;
    WatchDockStruts(reportChange);
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    for (QScreen* screen : QGuiApplication::screens())
        watchScreen(screen);
    QObject::connect(application, &QGuiApplication::screenAdded, application, [](QScreen* screen) {
        // A screen added later needs its own connections, or changes to its geometry would go
        // unnoticed.
        watchScreen(screen);
        reportChange();
    });
    QObject::connect(application, &QGuiApplication::screenRemoved, application, [](QScreen*) { reportChange(); });
    QObject::connect(application, &QGuiApplication::primaryScreenChanged, application,
        [](QScreen*) { reportChange(); });
}

} // namespace platform::host
