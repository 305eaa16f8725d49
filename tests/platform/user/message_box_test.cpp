// Message boxes and beeps: the seam that tests answer through, and the real box, which answers
// from the keyboard and the mouse while its owner is disabled and other windows keep working.
#include "platform/user/message_box.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/values/message_boxes.h"
#include "platform/base/values/messages.h"
#include "platform/base/values/virtual_keys.h"
#include "platform/base/values/window_styles.h"
#include "platform/host/canvas.h"
#include "platform/host/window_surface.h"
#include "platform/user/focus.h"
#include "platform/user/message_box_layout.h"
#include "platform/user/message_queue.h"
#include "platform/user/messages.h"
#include "platform/user/metrics.h"
#include "platform/user/paint.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"
#include "platform/user/window_record.h"
#include "tests/platform/user/menu_input.h"
#include "tests/support/message_pump.h"

namespace {

// Posted to the other window before MessageBox is called. MessageBox does not return until it has
// an answer, so its modal loop is what hands the message out.
constexpr UINT Probe = WM_USER + 9;
// Mouse moves and left presses that reached either test window, since both share one procedure. A
// press let through to the disabled owner would show up here too.
std::vector<UINT> otherWindowMessages;
// Runs inside the box's modal loop, once the box is on the screen.
std::function<void()> whileBoxOpen;

LRESULT recordingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == Probe) {
        if (whileBoxOpen)
            whileBoxOpen();
        return 0;
    }
    if (message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN)
        otherWindowMessages.push_back(message);
    return DefWindowProc(window, message, wParam, lParam);
}

// Finds the box by class name, whether visible or not, so a box that was merely hidden after its
// answer would still be found and fail the check that it is gone.
HWND openBox()
{
    for (HWND window : platform::TopLevelWindows()) {
        char name[16] = {};
        GetClassName(window, name, sizeof name);
        if (std::string(name) == "#MessageBox")
            return window;
    }
    return nullptr;
}

TEST(MessageBoxSeam, RecordsTheRequestAndGivesTheAnswer)
{
    std::vector<platform::MessageBoxRequest> asked;
    // The replacement answers at once with No and keeps a copy of the request, so no window is
    // opened. The returned object is held in a local to last for the whole test.
    const auto boxes = platform::messageBoxSeam().replace([&](const platform::MessageBoxRequest& request) {
        asked.push_back(request);
        return IDNO;
    });
    std::vector<UINT> beeps;
    const auto beeper = platform::messageBeepSeam().replace([&](UINT type) { beeps.push_back(type); });

    MessageBeep(0);
    MessageBeep(MB_ICONQUESTION);
    // Not a real window. The value is only passed through and compared, which shows that the
    // request carries the owner unchanged.
    const HWND owner = reinterpret_cast<HWND>(0x1234);
    EXPECT_EQ(MessageBox(owner, " Something has changed.\nSave?", "Kelvane", MB_YESNO), IDNO);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].owner, owner);
    EXPECT_EQ(asked[0].text, " Something has changed.\nSave?");
    EXPECT_EQ(asked[0].caption, "Kelvane");
    EXPECT_EQ(asked[0].style, MB_YESNO);
    EXPECT_EQ(beeps, (std::vector<UINT>{0, MB_ICONQUESTION}));
}

// Sets up two windows that do not overlap: the owner, which the box disables, and another that
// must go on working. The real box runs here, so keys, clicks or a Probe have to be queued before
// MessageBox is called.
class RealMessageBox : public testing::Test {
protected:
    void SetUp() override
    {
        platform::ResetMessageQueue();
        platform::SetScreenSizeForTesting(800, 600);
        otherWindowMessages.clear();
        whileBoxOpen = nullptr;
        WNDCLASS windowClass;
        windowClass.lpfnWndProc = &recordingProcedure;
        windowClass.lpszClassName = "MessageBoxTest";
        RegisterClass(&windowClass);
        other = CreateWindow("MessageBoxTest", "other", WS_POPUP | WS_VISIBLE, 500, 20, 100, 100, nullptr, nullptr,
            nullptr, nullptr);
        // Created after the other window so that it ends up with the focus, which the tests expect
        // to return to it.
        owner = CreateWindow("MessageBoxTest", "owner", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 20, 20, 200,
            100, nullptr, nullptr, nullptr, nullptr);
        test::PumpMessages();
        ASSERT_EQ(GetFocus(), owner);
    }
    void TearDown() override
    {
        whileBoxOpen = nullptr;
        DestroyWindow(owner);
        DestroyWindow(other);
        platform::SetScreenSizeForTesting(0, 0);
    }

    HWND other = nullptr;
    HWND owner = nullptr;
};

// One row of the keyboard table: the box's style, the keys typed and the button id that MessageBox
// must return.
struct KeyAnswer {
    const char* name;
    UINT style;
    std::vector<test::KeyPress> keys;
    int answer;
};

TEST_F(RealMessageBox, AnswersFromTheKeyboard)
{
    // With two buttons and the focus starting on Yes, one Tab reaches No and two come back to Yes;
    // Shift+Tab goes backwards from Yes and wraps to No. In the Q case the N that follows gives
    // the answer, so Q must neither answer nor close the box.
    const test::KeyPress tab{VK_TAB}, enter{VK_RETURN};
    const std::vector<KeyAnswer> cases{
        {"Enter takes the default, Yes", MB_YESNO, {enter}, IDYES},
        {"Esc answers No", MB_YESNO, {{VK_ESCAPE}}, IDNO},
        {"Y", MB_YESNO, {{'Y', "y"}}, IDYES},
        {"N", MB_YESNO, {{'N', "n"}}, IDNO},
        {"Alt+N", MB_YESNO | MB_ICONQUESTION, {{'N', "", true}}, IDNO},
        {"Tab moves to No", MB_YESNO, {tab, enter}, IDNO},
        {"Tab wraps round", MB_YESNO, {tab, tab, enter}, IDYES},
        {"Shift+Tab", MB_YESNO, {{VK_TAB, "", false, true}, enter}, IDNO},
        {"Space presses the focused button", MB_YESNO, {tab, {VK_SPACE, " "}}, IDNO},
        {"a key of no button does nothing", MB_YESNO, {{'Q', "q"}, {'N', "n"}}, IDNO},
        {"Alt+F4 closes like Esc", MB_YESNO, {{VK_F4, "", true}}, IDNO},
        {"OK box: Enter", MB_OK, {enter}, IDOK},
        {"OK box: Esc", MB_OK | MB_ICONEXCLAMATION, {{VK_ESCAPE}}, IDOK},
    };
    for (const auto& c : cases) {
        // The keys wait in the queue before the box exists and are addressed to the owner. The box
        // has to take them although its owner is disabled by then.
        for (const auto& key : c.keys)
            test::QueueKey(owner, key);
        EXPECT_EQ(MessageBox(owner, "text", "Kelvane", c.style), c.answer) << c.name;
        EXPECT_EQ(openBox(), nullptr) << c.name;
        EXPECT_EQ(GetFocus(), owner) << c.name << ": the focus goes back";
    }
}

TEST_F(RealMessageBox, DisablesItsOwnerWhileOtherWindowsKeepWorking)
{
    bool checked = false;
    whileBoxOpen = [&] {
        const HWND box = openBox();
        ASSERT_NE(box, nullptr);
        checked = true;
        EXPECT_FALSE(IsWindowEnabled(owner));
        EXPECT_TRUE(IsWindowEnabled(other));
        EXPECT_EQ(GetActiveWindow(), box);
        char caption[32] = {};
        GetWindowText(box, caption, sizeof caption);
        EXPECT_STREQ(caption, "Kelvane");
        RECT rect;
        GetWindowRect(box, &rect);
        // Left plus right is twice the centre, so 800 means centred at 400. An odd width cannot be
        // centred exactly: 301 pixels from 249 to 550 add up to 799, hence the tolerance of one.
        EXPECT_LE(std::abs(rect.left + rect.right - 800), 1) << "centred across";
        EXPECT_LE(std::abs(rect.top + rect.bottom - 600), 1) << "centred down";

        // A click on the owner is swallowed; the other window gets its mouse input.
        test::QueueClick(owner, POINT{60, 80});
        // The point (550, 70) is the middle of the other window, which spans 500 to 600 across and
        // 20 to 120 down.
        platform::InputEvent move;
        move.kind = platform::InputKind::MouseMove;
        move.window = other;
        move.screen = POINT{550, 70};
        platform::QueueInput(move);
        // Queued last, so the click and the move are dealt with while the box is still open.
        test::QueueKey(box, {'N', "n"});
    };
    PostMessage(other, Probe, 0, 0);
    EXPECT_EQ(MessageBox(owner, "Quit?", "Kelvane", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_TRUE(checked);
    // Exactly one move: the other window received its input, and the press on the owner reached
    // nobody.
    EXPECT_EQ(otherWindowMessages, std::vector<UINT>{WM_MOUSEMOVE});
    // The owner must be enabled and active again once the answer is given, or the program could
    // not be used after the box.
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(GetActiveWindow(), owner);
}

TEST_F(RealMessageBox, AClickOnAButtonAnswersIt)
{
    using namespace platform::message_box_metrics;
    whileBoxOpen = [&] {
        const HWND box = openBox();
        RECT client;
        GetClientRect(box, &client);
        // The row of two buttons and the gap between them is centred in the client area, whose
        // left edge is 0, so half of the leftover width lies before Yes.
        const int rowLeft = (client.right - (2 * ButtonWidth + ButtonGap)) / 2;
        // The middle of the second button: past Yes and the gap, then half a button further, and
        // half a button's height above the bottom margin.
        POINT no{rowLeft + ButtonWidth + ButtonGap + ButtonWidth / 2, client.bottom - Margin - ButtonHeight / 2};
        ClientToScreen(box, &no);
        // A whole button height above the middle of No is half a height above its top edge, so
        // this click hits no button. It is queued first, and the box must stay open for the
        // second.
        POINT beside{no.x, no.y - ButtonHeight};
        test::QueueClick(box, beside);
        test::QueueClick(box, no);
    };
    PostMessage(other, Probe, 0, 0);
    EXPECT_EQ(MessageBox(owner, "Quit?", "Kelvane", MB_YESNO), IDNO);
}

TEST_F(RealMessageBox, ShowsTheTextAsWrittenAndFramesTheDefaultButtonBold)
{
    using namespace platform::message_box_metrics;
    // The lines start with one, no and twelve blanks, so comparing where their ink begins shows
    // whether leading blanks are kept.
    const std::string text = " Kelvane Will Close All\nDesktop Icons If You Quit.\n            Quit Anyway?";
    // A canvas with no window behind it is enough to measure the font. The height of one letter is
    // used as the distance between lines of text.
    const int lineHeight = platform::host::Canvas(nullptr, nullptr, POINT{}, RECT{}).textExtent("M").cy;
    whileBoxOpen = [&] {
        const HWND box = openBox();
        UpdateWindow(box);
        const platform::Image pixels = platform::FindWindowRecord(box)->surface->snapshot();
        POINT origin{0, 0};
        ClientToScreen(box, &origin);
        RECT rect;
        GetWindowRect(box, &rect);
        // The snapshot covers the whole window with its frame, while the layout counts from the
        // client area. These offsets convert between them: if the frame is 3 wide, client column 0
        // is snapshot column 3.
        const int dx = origin.x - rect.left, dy = origin.y - rect.top;
        const auto black = [&](int x, int y) { return (pixels.at(dx + x, dy + y) & 0xFFFFFF) == 0; };
        // The first inked column of each line of text.
        const auto firstInk = [&](int line) {
            // Columns are the outer loop, so the first black pixel found is the leftmost of the
            // line, whatever its height. A line without ink gives -1.
            for (int x = Margin; x < pixels.width - dx; ++x)
                for (int y = Margin + line * lineHeight; y < Margin + (line + 1) * lineHeight; ++y)
                    if (black(x, y))
                        return x;
            return -1;
        };
        const int first = firstInk(0), second = firstInk(1), third = firstInk(2);
        EXPECT_GT(first, second) << "one leading blank";
        EXPECT_GT(third, second + 40) << "twelve leading blanks";

        RECT client;
        GetClientRect(box, &client);
        const int rowLeft = (client.right - (2 * ButtonWidth + ButtonGap)) / 2;
        // Halfway down the buttons the left edge is a plain vertical line, so the columns beside
        // it show how thick the frame is.
        const int middle = client.bottom - Margin - ButtonHeight / 2;
        // Two black columns in a row mean a bold frame for the default button; No must have one
        // black column and then a lighter one.
        EXPECT_TRUE(black(rowLeft, middle) && black(rowLeft + 1, middle)) << "Yes: bold frame";
        const int noLeft = rowLeft + ButtonWidth + ButtonGap;
        EXPECT_TRUE(black(noLeft, middle) && !black(noLeft + 1, middle)) << "No: thin frame";
        test::QueueKey(box, {VK_ESCAPE});
    };
    PostMessage(other, Probe, 0, 0);
    EXPECT_EQ(MessageBox(owner, text.c_str(), "Kelvane", MB_YESNO), IDNO);
}

} // namespace
