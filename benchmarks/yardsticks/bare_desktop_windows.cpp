// The yardstick of the start-up benchmark: a bare Qt program that does what the launcher's
// start-up asks of the toolkit and the window manager, and nothing of the launcher's own. It
// shows one dialog-sized window and COUNT frameless 42 x 42 windows at the given places, each
// carrying the hints of a desktop object (utility, sticky, out of taskbars and pagers, on all
// desktops) and painting an icon that it loaded from the one ICO file.
//   bare_desktop_windows ICON_FILE < places   (one "x y" line per window)
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <memory>
#include <vector>

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QWidget>
#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

namespace {

class IconWindow final : public QWidget {
public:
    explicit IconWindow(const QString& iconFile)
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), icon_(QIcon(iconFile).pixmap(32, 32))
    {
        setFixedSize(42, 42);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.drawPixmap(5, 5, icon_);
    }

private:
    QPixmap icon_;
};

// Sticky, out of taskbars and pagers, on every desktop: set before the window is mapped, as the
// window manager reads them then.
void markAsDesktopObject(xcb_ewmh_connection_t& ewmh, xcb_window_t window)
{
    xcb_atom_t states[] = {ewmh._NET_WM_STATE_STICKY, ewmh._NET_WM_STATE_SKIP_TASKBAR, ewmh._NET_WM_STATE_SKIP_PAGER};
    xcb_ewmh_set_wm_state(&ewmh, window, 3, states);
    xcb_ewmh_set_wm_desktop(&ewmh, window, 0xFFFFFFFF);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: bare_desktop_windows ICON_FILE < places\n";
        return 2;
    }
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) {
        std::cerr << "bare_desktop_windows: needs an X display\n";
        return 1;
    }
    xcb_ewmh_connection_t ewmh;
    xcb_ewmh_init_atoms_replies(&ewmh, xcb_ewmh_init_atoms(x11->connection(), &ewmh), nullptr);

    QWidget dialog;
    dialog.resize(420, 300);
    dialog.show();

    // Qt searches its whole queue of X events for each expose and configure event it handles:
    // windows shown in a burst without their events handled would cost the square of their
    // number. Their events are handled every so many windows, as the launcher does.
    constexpr std::size_t windowsPerPass = 200;
    std::vector<std::unique_ptr<IconWindow>> windows;
    int x = 0;
    int y = 0;
    while (std::cin >> x >> y) {
        auto& window = windows.emplace_back(std::make_unique<IconWindow>(QString::fromLocal8Bit(argv[1])));
        window->move(x, y);
        window->winId();
        markAsDesktopObject(ewmh, static_cast<xcb_window_t>(window->winId()));
        window->show();
        if (windows.size() % windowsPerPass == 0)
            QCoreApplication::processEvents();
    }
    const int status = QApplication::exec();
    xcb_ewmh_connection_wipe(&ewmh);
    return status;
}
