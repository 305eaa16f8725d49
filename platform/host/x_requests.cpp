#include "platform/host/x_requests.h"

#include <QGuiApplication>
#include <xcb/xcb.h>

#include "platform/host/application.h"

namespace platform::host {

std::optional<std::uint32_t> XRequestsSent()
{
    EnsureApplication();
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return std::nullopt;
    // A request that does nothing carries the sequence number, which counts every request sent.
    return xcb_no_operation(x11->connection()).sequence;
}

} // namespace platform::host
