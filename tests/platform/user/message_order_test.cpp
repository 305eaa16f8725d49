// Message ordering: sent messages are handled before SendMessage returns; posted messages wait
// for the loop; the loop hands out posted messages before input and input before paint, and
// what one input's handler posts comes before the next input.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/values/messages.h"
#include "platform/base/values/window_styles.h"
#include "platform/user/focus.h"
#include "platform/user/message_queue.h"
#include "platform/user/messages.h"
#include "platform/user/paint.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"
#include "tests/support/message_pump.h"

namespace {

// Private message numbers from WM_USER up, so the system's own messages cannot be mistaken for
// them.
constexpr UINT Marker = WM_USER + 100;
constexpr UINT PostedFromInput = WM_USER + 101;

// What the procedure handled, in order. The tests compare the whole list, so a missing, repeated
// or misplaced message fails them.
std::vector<std::string> handled;

// Writes down each message of interest. Marker returns 7, a result that default processing would
// not give, so a caller of SendMessage can tell that this procedure ran.
LRESULT recordingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case Marker: handled.push_back("marker " + std::to_string(wParam)); return 7;
    case PostedFromInput: handled.push_back("posted by key " + std::to_string(wParam)); return 0;
    case WM_KEYDOWN:
        handled.push_back("key " + std::to_string(wParam));
        // Posted while the key is still being handled, to show where such a message falls relative
        // to input already waiting.
        PostMessage(window, PostedFromInput, wParam, 0);
        return 0;
    // Goes on to DefWindowProc, which validates the window. Returning here would leave it in need
    // of painting, and WM_PAINT would be handed out again and again.
    case WM_PAINT: handled.push_back("paint"); break;
    default: break;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

class MessageOrder : public testing::Test {
protected:
    void SetUp() override
    {
        platform::ResetMessageQueue();
        handled.clear();
        WNDCLASS windowClass;
        windowClass.lpfnWndProc = &recordingProcedure;
        windowClass.lpszClassName = "MessageOrderTest";
        RegisterClass(&windowClass);
        window = CreateWindow("MessageOrderTest", "", WS_POPUP | WS_VISIBLE, 10, 10, 50, 50, nullptr, nullptr, nullptr,
            nullptr);
        ASSERT_NE(window, nullptr);
        SetFocus(window);
        // The new window's first paint and other start-up messages are used up here, then cleared
        // from the list.
        test::PumpMessages();
        handled.clear();
    }
    void TearDown() override { DestroyWindow(window); }

    // Puts the key in as input, not as a posted WM_KEYDOWN, because the two wait at different
    // ranks in the loop.
    void queueKey(int virtualKey)
    {
        platform::InputEvent key;
        key.kind = platform::InputKind::KeyDown;
        key.window = window;
        key.virtualKey = virtualKey;
        platform::QueueInput(key);
    }

    HWND window = nullptr;
};

TEST_F(MessageOrder, SendRunsTheProcedureBeforeReturningAndPostWaitsForTheLoop)
{
    EXPECT_EQ(SendMessage(window, Marker, 1, 0), 7);
    EXPECT_EQ(handled, std::vector<std::string>{"marker 1"});

    EXPECT_TRUE(PostMessage(window, Marker, 2, 0));
    // Still only the first marker: posting has queued the second without running the procedure.
    EXPECT_EQ(handled.size(), 1u);
    test::PumpMessages();
    EXPECT_EQ(handled, (std::vector<std::string>{"marker 1", "marker 2"}));
}

TEST_F(MessageOrder, PostedBeforeInputBeforePaint)
{
    // The three are queued in the reverse of the order expected, so a loop that simply went by
    // arrival would fail. 'A' is 65 in the list.
    InvalidateRect(window, nullptr, TRUE);
    queueKey('A');
    PostMessage(window, Marker, 1, 0);
    test::PumpMessages();
    EXPECT_EQ(handled, (std::vector<std::string>{"marker 1", "key 65", "posted by key 65", "paint"}));
}

TEST_F(MessageOrder, WhatAnInputPostsComesBeforeTheNextInput)
{
    // Both keys wait before the loop starts, yet what the first one posts must overtake the
    // second.
    queueKey('A');
    queueKey('B');
    test::PumpMessages();
    EXPECT_EQ(handled, (std::vector<std::string>{"key 65", "posted by key 65", "key 66", "posted by key 66"}));
}

TEST_F(MessageOrder, MessagesToADestroyedWindowGoNowhere)
{
    const HWND other = CreateWindow("MessageOrderTest", "", WS_POPUP, 0, 0, 5, 5, nullptr, nullptr, nullptr, nullptr);
    DestroyWindow(other);
    EXPECT_FALSE(IsWindow(other));
    // The result is 0 and not Marker's 7, so the procedure was not called for the dead window.
    EXPECT_EQ(SendMessage(other, Marker, 3, 0), 0);
    EXPECT_FALSE(PostMessage(other, Marker, 3, 0));
    EXPECT_TRUE(handled.empty());
}

TEST_F(MessageOrder, QuitEndsTheLoopWithItsCode)
{
    // Posted before the quit request, so it must still be handed out; GetMessage returns false
    // only afterwards, with the exit code 3 in wParam.
    PostMessage(window, Marker, 1, 0);
    PostQuitMessage(3);
    MSG message;
    ASSERT_TRUE(GetMessage(&message, nullptr, 0, 0));
    EXPECT_EQ(message.message, Marker);
    EXPECT_FALSE(GetMessage(&message, nullptr, 0, 0));
    EXPECT_EQ(message.wParam, 3u);
}

} // namespace
