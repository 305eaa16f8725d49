// The drag of a desktop button on a real X server: the outline that follows the cursor (the
// screen device context's DrawFocusRect, as the button's mouse handlers draw it: once at the
// press, removed and drawn again at each of 30 moves, removed at the drop) beside a bare Qt
// window of the button's size shown, moved the same 30 steps and destroyed. Counted per drag:
// the X requests sent, the outline windows made, and the paints of three windows under the
// outline's path. Needs an X display: xvfb-run -a build/benchmarks/drag_benchmark
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <thread>
#include <vector>

#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>

#include "benchmarks/ratio_reporter.h"
#include "platform/base/values/messages.h"
#include "platform/base/values/window_styles.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/drawing.h"
#include "platform/host/application.h"
#include "platform/host/screen_outline.h"
#include "platform/host/x_requests.h"
#include "platform/user/messages.h"
#include "platform/user/paint.h"
#include "platform/user/rect.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"

namespace {

constexpr int steps = 30;
constexpr RECT start{100, 100, 142, 142};
constexpr int stepX = 5;
constexpr int stepY = 1;

int paintsBelow = 0;

LRESULT countingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        ++paintsBelow;
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

// Lets the X server answer (exposures come back a little later) and handles what came.
void settle()
{
    platform::host::ProcessPendingEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    platform::host::ProcessPendingEvents();
    MSG message;
    while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessage(&message);
    }
}

std::uint32_t requestsSince(std::uint32_t before)
{
    // The count itself sends one request.
    return *platform::host::XRequestsSent() - before - 1;
}

// Three windows standing where the outline passes, painted once before the drags begin.
std::vector<HWND> showWindowsBelow()
{
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = &countingProcedure;
    windowClass.lpszClassName = "DragBenchmarkBelow";
    RegisterClass(&windowClass);
    std::vector<HWND> windows;
    for (int x : {110, 170, 230})
        windows.push_back(CreateWindow("DragBenchmarkBelow", "", WS_POPUP | WS_VISIBLE, x, 110, 42, 42, nullptr,
            nullptr, nullptr, nullptr));
    settle();
    return windows;
}

void BM_DragOutline(benchmark::State& state)
{
    const auto windowsBelow = showWindowsBelow();
    double requests = 0;
    double windows = 0;
    double paints = 0;
    for (auto _ : state) {
        const auto requestsBefore = *platform::host::XRequestsSent();
        const auto windowsBefore = platform::host::ScreenOutlineWindowsCreated();
        paintsBelow = 0;
        const HDC screen = GetDC(nullptr);
        RECT outline = start;
        DrawFocusRect(screen, &outline);
        settle();
        for (int step = 0; step < steps; ++step) {
            DrawFocusRect(screen, &outline);
            OffsetRect(&outline, stepX, stepY);
            DrawFocusRect(screen, &outline);
            settle();
        }
        DrawFocusRect(screen, &outline);
        ReleaseDC(nullptr, screen);
        settle();
        settle();
        requests += requestsSince(requestsBefore);
        windows += static_cast<double>(platform::host::ScreenOutlineWindowsCreated() - windowsBefore);
        paints += paintsBelow;
    }
    for (const HWND window : windowsBelow)
        DestroyWindow(window);
    state.counters["x_requests"] = benchmark::Counter(requests, benchmark::Counter::kAvgIterations);
    state.counters["windows_made"] = benchmark::Counter(windows, benchmark::Counter::kAvgIterations);
    state.counters["paints_below"] = benchmark::Counter(paints, benchmark::Counter::kAvgIterations);
}

void BM_BareQtWindowMove(benchmark::State& state)
{
    platform::host::EnsureApplication();
    double requests = 0;
    for (auto _ : state) {
        const auto requestsBefore = *platform::host::XRequestsSent();
        {
            QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
            window.setGeometry(start.left, start.top, start.right - start.left, start.bottom - start.top);
            window.show();
            settle();
            for (int step = 1; step <= steps; ++step) {
                window.move(start.left + step * stepX, start.top + step * stepY);
                settle();
            }
        }
        settle();
        settle();
        requests += requestsSince(requestsBefore);
    }
    state.counters["x_requests"] = benchmark::Counter(requests, benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_DragOutline)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_BareQtWindowMove)->Unit(benchmark::kMillisecond)->Iterations(20);

// Adds the counted ratios to the report: X requests of a drag against the bare window's.
class DragReporter : public yardstick::RatioReporter {
public:
    using RatioReporter::RatioReporter;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const auto& run : runs) {
            if (const auto found = run.counters.find("x_requests"); found != run.counters.end())
                requests_[run.run_name.function_name] = found->second.value;
            if (const auto found = run.counters.find("windows_made"); found != run.counters.end())
                windowsMade_ = found->second.value;
            if (const auto found = run.counters.find("paints_below"); found != run.counters.end())
                paintsBelow_ = found->second.value;
        }
        RatioReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        RatioReporter::Finalize();
        auto& out = GetOutputStream();
        const double drag = requests_["BM_DragOutline"];
        const double bare = requests_["BM_BareQtWindowMove"];
        out << "  X requests per drag: " << drag << ", per bare Qt window move: " << bare;
        if (bare > 0)
            out << ", ratio " << drag / bare;
        out << "\n  Outline windows made per drag: " << windowsMade_
            << "  (goal at most 1: " << (windowsMade_ <= 1 ? "met" : "NOT met") << ")\n"
            << "  Paints of the windows under the path per drag: " << paintsBelow_
            << "  (goal 0: " << (paintsBelow_ == 0 ? "met" : "NOT met") << ")\n";
    }

private:
    std::map<std::string, double> requests_;
    double windowsMade_ = 0;
    double paintsBelow_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY")) {
        std::cerr << "drag_benchmark needs an X display: xvfb-run -a " << argv[0] << "\n";
        return 1;
    }
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    platform::host::EnsureApplication();
    if (!platform::host::XRequestsSent()) {
        std::cerr << "drag_benchmark needs Qt's X11 platform\n";
        return 1;
    }
    DragReporter reporter("Per drag of 30 steps",
        {{"Drag time / bare Qt window move time", "BM_DragOutline", "BM_BareQtWindowMove"}});
    return yardstick::RunWithRatios(argc, argv, reporter);
}
