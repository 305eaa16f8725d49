// Dropped files: a window that called DragAcceptFiles gets WM_DROPFILES for a drop of local files
// on it or on a child that does not take files itself; DragQueryFile, DragQueryPoint and
// DragFinish keep the standard contract. The host side takes a drag only when it carries a
// local file and the window accepts files, and gives the paths back byte for byte.
#include "platform/shell/drag_drop.h"

#include <string>
#include <vector>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/base/values/messages.h"
#include "platform/base/values/window_styles.h"
#include "platform/host/dropped_files.h"
#include "platform/host/window_surface.h"
#include "platform/user/drop_table.h"
#include "platform/user/message_queue.h"
#include "platform/user/messages.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"
#include "platform/user/window_record.h"
#include "tests/support/message_pump.h"

namespace {

// One delivered drop: the window whose procedure ran and the handle that came in wParam. The
// handle outlives the message here, so a test can query it after the pump has returned. TearDown
// hands it to DragFinish.
struct Received {
    HWND window;
    HDROP drop;
};
// Shared between the window procedure, which has no other way to reach the fixture, and the tests.
// SetUp empties it before the window exists. A test that finishes a handle itself must also clear
// this list, or TearDown would finish the same handle again.
std::vector<Received> received;

// Keeps the handle instead of finishing it, which leaves the drop alive for the test's queries.
// Other messages take the default path, so the window otherwise behaves like a plain one.
LRESULT dropProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DROPFILES) {
        received.push_back({window, reinterpret_cast<HDROP>(wParam)});
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

// The window must be live and have a surface, as both pointers are followed without a check.
QWidget* surfaceWidget(HWND window) { return platform::FindWindowRecord(window)->surface->widget(); }

// Asks for the length first, then copies. The length leaves out the NUL, so "/tmp/one" measures 8
// and the second call passes 9; the NUL then lands on the string's own terminator.
std::string fileOf(HDROP drop, UINT index)
{
    std::string path(DragQueryFile(drop, index, nullptr, 0), '\0');
    DragQueryFile(drop, index, path.data(), static_cast<UINT>(path.size() + 1));
    return path;
}

class DragDrop : public testing::Test {
protected:
    void SetUp() override
    {
        // Input left by an earlier test would otherwise be pumped into this one and add to the
        // received drops.
        platform::ResetMessageQueue();
        received.clear();
        WNDCLASS windowClass;
        windowClass.lpfnWndProc = &dropProcedure;
        windowClass.lpszClassName = "DragDropTest";
        RegisterClass(&windowClass);
        // A dialog frame, so that the window has a non-client area to drop on.
        window = CreateWindow("DragDropTest", "", WS_POPUP | WS_VISIBLE | WS_DLGFRAME, 100, 50, 120, 80, nullptr,
            nullptr, nullptr, nullptr);
        // A fatal failure in SetUp skips the test body, so no test runs on a null window.
        ASSERT_NE(window, nullptr);
        DragAcceptFiles(window, TRUE);
        test::PumpMessages();
    }
    // Finishes the handles before counting. Whatever is still live afterwards is a drop that was
    // made but not recorded in the list, which is how a leak on an undelivered drop shows.
    void TearDown() override
    {
        for (const auto& [target, drop] : received)
            DragFinish(drop);
        DestroyWindow(window);
        EXPECT_EQ(platform::LiveDropCount(), 0u);
    }

    // Queues the drop as host input and pumps, so received is up to date on return. The target is
    // the window under the pointer, not necessarily the one that gets the message, and the point
    // is in screen coordinates.
    static void drop(HWND target, POINT screen, std::vector<std::string> files)
    {
        platform::QueueInput(platform::InputEvent{.kind = platform::InputKind::FileDrop,
            .window = target,
            .screen = screen,
            .files = std::move(files)});
        test::PumpMessages();
    }

    HWND window = nullptr;
};

TEST_F(DragDrop, AcceptingAWindowMarksItAndItsSurface)
{
    // Two places hold the setting: the style bit that programs can read and the widget flag the
    // toolkit consults before it sends drag events. Both have to change together in each
    // direction.
    EXPECT_TRUE(GetWindowLong(window, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    EXPECT_TRUE(surfaceWidget(window)->acceptDrops());
    DragAcceptFiles(window, FALSE);
    EXPECT_FALSE(GetWindowLong(window, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    EXPECT_FALSE(surfaceWidget(window)->acceptDrops());
}

TEST_F(DragDrop, DragQueryFileCountsMeasuresCopiesAndCuts)
{
    // The third name holds E9, which is not valid UTF-8 there, followed by C3 A9, which is. A
    // round trip through a Unicode string would alter the first and fail the comparison.
    const std::vector<std::string> files = {"/tmp/with a blank", "/tmp/semi;colon $HOME", "/tmp/caf\xE9\xC3\xA9"};
    drop(window, POINT{130, 70}, files);
    ASSERT_EQ(received.size(), 1u);
    const HDROP dropped = received[0].drop;
    EXPECT_EQ(received[0].window, window);

    EXPECT_EQ(DragQueryFile(dropped, 0xFFFFFFFF, nullptr, 0), 3u);
    char buffer[64] = "untouched";
    // The count is asked for by index, so a buffer passed along with it must stay as it was.
    EXPECT_EQ(DragQueryFile(dropped, 0xFFFFFFFF, buffer, sizeof buffer), 3u);
    EXPECT_STREQ(buffer, "untouched");
    for (UINT index = 0; index < files.size(); ++index) {
        EXPECT_EQ(DragQueryFile(dropped, index, nullptr, 0), files[index].size());
        EXPECT_EQ(DragQueryFile(dropped, index, buffer, sizeof buffer), files[index].size());
        EXPECT_EQ(std::string(buffer), files[index]);
    }
    // Cut to the buffer: size - 1 characters and the NUL; an empty buffer takes nothing.
    EXPECT_EQ(DragQueryFile(dropped, 0, buffer, 5), 4u);
    EXPECT_STREQ(buffer, "/tmp");
    EXPECT_EQ(DragQueryFile(dropped, 0, buffer, 1), 0u);
    EXPECT_STREQ(buffer, "");
    buffer[0] = 'x';
    EXPECT_EQ(DragQueryFile(dropped, 0, buffer, 0), 0u);
    EXPECT_EQ(buffer[0], 'x');
    // Past the last file, and an unknown drop.
    EXPECT_EQ(DragQueryFile(dropped, 3, buffer, sizeof buffer), 0u);
    EXPECT_EQ(DragQueryFile(dropped, 3, nullptr, 0), 0u);
    EXPECT_EQ(DragQueryFile(nullptr, 0xFFFFFFFF, nullptr, 0), 0u);

    // Finishing here makes the handle stale on purpose; clearing the list keeps TearDown from
    // finishing it again. Later queries must then answer 0 and FALSE.
    DragFinish(dropped);
    received.clear();
    EXPECT_EQ(platform::LiveDropCount(), 0u);
    EXPECT_EQ(DragQueryFile(dropped, 0xFFFFFFFF, nullptr, 0), 0u);
    POINT point;
    EXPECT_FALSE(DragQueryPoint(dropped, &point));
}

TEST_F(DragDrop, DragQueryPointGivesClientCoordinatesAndWhetherTheyAreInTheClientArea)
{
    // Measures where the client area starts, so the expected values do not depend on the width of
    // the dialog frame.
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    drop(window, POINT{origin.x + 7, origin.y + 9}, {"/a"});
    // The window's corner is at (100, 50), so this point lies one pixel inside it, on the frame.
    drop(window, POINT{101, 51}, {"/b"});
    // Both drops are still unfinished, so the queries below also show that each handle keeps its
    // own point.
    ASSERT_EQ(received.size(), 2u);
    POINT point;
    EXPECT_TRUE(DragQueryPoint(received[0].drop, &point));
    EXPECT_EQ(point.x, 7);
    EXPECT_EQ(point.y, 9);
    // On the frame: outside the client area, at negative client coordinates.
    EXPECT_FALSE(DragQueryPoint(received[1].drop, &point));
    EXPECT_EQ(point.x, 101 - origin.x);
    EXPECT_EQ(point.y, 51 - origin.y);
}

TEST_F(DragDrop, AChildThatTakesNoFilesPassesTheDropToItsParent)
{
    // The child shares the class and so the procedure, but DragAcceptFiles is not called for it.
    // Had it received the message itself, the recorded window would be the child.
    const HWND child
        = CreateWindow("DragDropTest", "", WS_CHILD | WS_VISIBLE, 10, 10, 30, 20, window, nullptr, nullptr, nullptr);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    // The child sits at (10, 10), so this is (5, 2) inside it. The expected (15, 12) shows that
    // the point is converted for the window that receives the drop, not for the one it fell on.
    drop(child, POINT{origin.x + 15, origin.y + 12}, {"/in/the/child"});
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].window, window);
    POINT point;
    DragQueryPoint(received[0].drop, &point);
    EXPECT_EQ(point.x, 15);
    EXPECT_EQ(point.y, 12);
}

TEST_F(DragDrop, AWindowThatRefusesFilesOrIsDisabledGetsNothing)
{
    DragAcceptFiles(window, FALSE);
    drop(window, POINT{130, 70}, {"/refused"});
    DragAcceptFiles(window, TRUE);
    // Files are accepted again by now, so the disabled state alone has to stop the second drop.
    EnableWindow(window, FALSE);
    drop(window, POINT{130, 70}, {"/disabled"});
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(platform::LiveDropCount(), 0u);
}

// The host's drag handling, driven with the toolkit's own drag events.
QMimeData* uriList(const QByteArray& list)
{
    // The caller owns the result; the tests hold it in a unique_ptr that outlives the events
    // pointing to it.
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/uri-list"), list);
    return data;
}

TEST(DroppedFiles, LocalFilesOfKeepsTheLocalPathsByteForByte)
{
    struct Case {
        QByteArray list;
        std::vector<std::string> files;
    };
    // Besides the escapes, the cases vary the line ending (CRLF or a bare LF) and the form of a
    // local URL: an empty host, localhost, or no host part at all. An escape is undone once, so
    // %25 gives a plain percent sign.
    const Case cases[] = {
        {"file:///tmp/with%20a%20blank\r\nfile:///tmp/semi%3Bcolon%20%24HOME\r\n",
            {"/tmp/with a blank", "/tmp/semi;colon $HOME"}},
        {"file:///tmp/it's%20%22q%22%09tab%25\n", {"/tmp/it's \"q\"\ttab%"}},
        // UTF-8 and bytes that are not UTF-8 alike.
        {"file:///tmp/caf%C3%A9\r\nfile:///tmp/latin%E9%FF\r\n", {"/tmp/caf\xC3\xA9", "/tmp/latin\xE9\xFF"}},
        {"file://localhost/tmp/x\r\nfile:/tmp/y\r\n", {"/tmp/x", "/tmp/y"}},
        // Comments, remote files and other schemes are no local files.
        {"# a comment\r\nfile://elsewhere.example/tmp/remote\r\nhttps://example.com/a\r\nfile:///tmp/kept\r\n",
            {"/tmp/kept"}},
        {"https://example.com/a\r\n", {}},
        {"", {}},
    };
    for (const auto& [list, files] : cases) {
        const std::unique_ptr<QMimeData> data(uriList(list));
        EXPECT_EQ(platform::host::LocalFilesOf(*data), files) << list.toStdString();
    }
}

TEST_F(DragDrop, TheSurfaceTakesADragOfLocalFilesAsACopyAndRefusesOthers)
{
    QWidget* surface = surfaceWidget(window);
    // In widget coordinates, counted from the window's outer corner.
    const QPoint inside(40, 40);
    const std::unique_ptr<QMimeData> remote(uriList("https://example.com/a\r\n"));
    QDragEnterEvent refused(inside, Qt::CopyAction | Qt::MoveAction, remote.get(), Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once and leaves ownership with the caller, so an event on the stack
    // can be examined right after it.
    QApplication::sendEvent(surface, &refused);
    EXPECT_FALSE(refused.isAccepted());

    const std::unique_ptr<QMimeData> local(uriList("file:///tmp/one\r\nfile:///tmp/two%20x\r\n"));
    QDragEnterEvent entered(inside, Qt::CopyAction | Qt::MoveAction, local.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &entered);
    EXPECT_TRUE(entered.isAccepted());
    // The source offers both copy and move. Answering with move could lead the source to delete
    // its files after the drop.
    EXPECT_EQ(entered.dropAction(), Qt::CopyAction);
    QDragMoveEvent moved(inside, Qt::CopyAction | Qt::MoveAction, local.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &moved);
    EXPECT_TRUE(moved.isAccepted());

    QDropEvent dropped(inside, Qt::CopyAction | Qt::MoveAction, local.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &dropped);
    EXPECT_TRUE(dropped.isAccepted());
    EXPECT_EQ(dropped.dropAction(), Qt::CopyAction);
    // The drop event only leads to a message once the queue is pumped.
    test::PumpMessages();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(fileOf(received[0].drop, 0), "/tmp/one");
    EXPECT_EQ(fileOf(received[0].drop, 1), "/tmp/two x");
    // The surface covers the whole window, frame included.
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    POINT point;
    DragQueryPoint(received[0].drop, &point);
    // The window stands at (100, 50), so (40, 40) on the widget is (140, 90) on the screen; taking
    // off the client origin gives the client point.
    EXPECT_EQ(point.x, 100 + 40 - origin.x);
    EXPECT_EQ(point.y, 50 + 40 - origin.y);
}

} // namespace
