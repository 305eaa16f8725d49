#include "platform/host/screen_outline.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include "platform/host/application.h"
#include "platform/host/device_pixels.h"
#include "platform/host/window_role.h"

namespace platform::host {
namespace {

// A window that shows only the one-pixel edge of its rectangle, in alternate black and white
// pixels so that it stands out on any background. It bypasses the window manager, so it is
// never given the focus, and input passes through it to what lies below. Typed as drag feedback,
// it gets no shadow from a compositor.
class OutlineWindow : public QWidget {
public:
    explicit OutlineWindow(const QRect& area)
        : QWidget(nullptr,
            Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint
                | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus)
    {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        ++createdCount;
        place(area);
        MarkAsDragFeedback(*this);
        show();
        raise();
    }

    // Moves the window to area, reshaped to the edge of its new size.
    void place(const QRect& area)
    {
        if (area.size() != size()) {
            const QRect local(QPoint(0, 0), area.size());
            setMask(QRegion(local).subtracted(QRegion(local.adjusted(1, 1, -1, -1))));
        }
        setGeometry(area);
    }

    static inline std::size_t createdCount = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.fillRect(rect(), QBrush(Qt::black, Qt::Dense4Pattern));
    }
};

struct ShownOutline {
    RECT rect;
    std::unique_ptr<OutlineWindow> window; // none for an empty rectangle, which shows nothing
};

std::vector<ShownOutline>& shownOutlines()
{
    static std::vector<ShownOutline> outlines;
    return outlines;
}

// The window of the outline removed last, kept until the event loop runs again: a drag removes
// its outline and draws the next one in the same step, and the next one takes this window, so a
// whole drag moves one window instead of making and destroying one per step (each of which
// would make the windows below it paint again).
std::unique_ptr<OutlineWindow>& spareWindow()
{
    // Never destroyed: a window still kept when the process ends goes with it and the toolkit,
    // which is gone by the time static objects are destroyed.
    static auto* spare = new std::unique_ptr<OutlineWindow>();
    return *spare;
}

void retire(std::unique_ptr<OutlineWindow> window)
{
    if (!window)
        return;
    const bool alreadyWaiting = spareWindow() != nullptr;
    spareWindow() = std::move(window);
    if (!alreadyWaiting)
        QTimer::singleShot(0, [] { spareWindow().reset(); });
}

std::unique_ptr<OutlineWindow> windowAt(const QRect& area)
{
    if (auto window = std::move(spareWindow())) {
        window->place(area);
        return window;
    }
    return std::make_unique<OutlineWindow>(area);
}

} // namespace

void ToggleScreenOutline(const RECT& rect)
{
    auto& outlines = shownOutlines();
    const auto shown = std::find_if(outlines.begin(), outlines.end(),
        [&rect](const ShownOutline& outline) { return outline.rect == rect; });
    if (shown != outlines.end()) {
        auto window = std::move(shown->window);
        outlines.erase(shown);
        retire(std::move(window));
        return;
    }
    ShownOutline outline{rect, nullptr};
    if (rect.right > rect.left && rect.bottom > rect.top) {
        EnsureApplication();
        const double scale = DeviceScale();
        outline.window = windowAt(QRect(ToLogical(POINT{rect.left, rect.top}),
            QSize(std::max(1, static_cast<int>(std::lround((rect.right - rect.left) / scale))),
                std::max(1, static_cast<int>(std::lround((rect.bottom - rect.top) / scale))))));
    }
    outlines.push_back(std::move(outline));
}

std::size_t ScreenOutlineWindowsCreated() { return OutlineWindow::createdCount; }

std::vector<RECT> ScreenOutlines()
{
    std::vector<RECT> rects;
    for (const auto& outline : shownOutlines())
        rects.push_back(outline.rect);
    return rects;
}

} // namespace platform::host
