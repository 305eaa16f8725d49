#include "platform/host/screen.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/host/application.h"

namespace platform::host {
namespace {

RECT toRect(const QRect& rect)
{
    return RECT{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

ScreenObserver* observer = nullptr;

void reportChange()
{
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
    std::vector<Monitor> monitors;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary)
        monitors.push_back(Monitor{toRect(primary->geometry()), toRect(primary->availableGeometry())});
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != primary)
            monitors.push_back(Monitor{toRect(screen->geometry()), toRect(screen->availableGeometry())});
    if (monitors.empty())
        monitors.push_back(Monitor{RECT{0, 0, 640, 480}, RECT{0, 0, 640, 480}});
    return monitors;
}

void SetScreenObserver(ScreenObserver* screenObserver)
{
    EnsureApplication();
    if (observer) {
        observer = screenObserver;
        return;
    }
    observer = screenObserver;
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    for (QScreen* screen : QGuiApplication::screens())
        watchScreen(screen);
    QObject::connect(application, &QGuiApplication::screenAdded, application, [](QScreen* screen) {
        watchScreen(screen);
        reportChange();
    });
    QObject::connect(application, &QGuiApplication::screenRemoved, application, [](QScreen*) { reportChange(); });
    QObject::connect(application, &QGuiApplication::primaryScreenChanged, application,
        [](QScreen*) { reportChange(); });
}

} // namespace platform::host
