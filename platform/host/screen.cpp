#include "platform/host/screen.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/host/application.h"

namespace platform::host {

SIZE PrimaryScreenSize()
{
    EnsureApplication();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return SIZE{640, 480};
    const QSize size = screen->geometry().size();
    return SIZE{size.width(), size.height()};
}

} // namespace platform::host
