#include "platform/host/screen_outline.h"

#include <algorithm>
#include <memory>

#include <QPainter>
#include <QRegion>
#include <QWidget>

#include "platform/host/application.h"

namespace platform::host {
namespace {

// A window that shows only the one-pixel edge of its rectangle, in alternate black and white
// pixels so that it stands out on any background. It bypasses the window manager, so it is
// never given the focus, and input passes through it to what lies below.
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
        setGeometry(area);
        const QRect local(QPoint(0, 0), area.size());
        setMask(QRegion(local).subtracted(QRegion(local.adjusted(1, 1, -1, -1))));
        show();
        raise();
    }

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

bool sameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

} // namespace

void ToggleScreenOutline(const RECT& rect)
{
    auto& outlines = shownOutlines();
    const auto shown = std::find_if(
        outlines.begin(), outlines.end(), [&rect](const ShownOutline& outline) { return sameRect(outline.rect, rect); });
    if (shown != outlines.end()) {
        outlines.erase(shown);
        return;
    }
    ShownOutline outline{rect, nullptr};
    if (rect.right > rect.left && rect.bottom > rect.top) {
        EnsureApplication();
        outline.window = std::make_unique<OutlineWindow>(
            QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top));
    }
    outlines.push_back(std::move(outline));
}

std::vector<RECT> ScreenOutlines()
{
    std::vector<RECT> rects;
    for (const auto& outline : shownOutlines())
        rects.push_back(outline.rect);
    return rects;
}

} // namespace platform::host
