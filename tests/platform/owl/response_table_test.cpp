// Response tables: a window's own table is searched before its base class's, the first match
// wins, commands and notifications are told apart by the notification code, and unmatched
// messages get default processing.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/values/messages.h"
#include "platform/base/values/window_styles.h"
#include "platform/owl/frame_window.h"
#include "platform/user/message_queue.h"
#include "platform/user/window.h"

namespace {

// Sends messages to a window whose class adds its own response table on top of its base class's,
// and checks which handlers ran. Each table links to the one below it, so a lookup goes from
// DerivedWindow to BaseWindow to TFrameWindow. Handlers append a line to the shared calls list and
// return distinct values, so both the log and SendMessage's result tell which one answered.
constexpr UINT Shared = WM_USER + 10;
constexpr UINT BaseOnly = WM_USER + 11;
constexpr int CommandId = 100;

std::vector<std::string> calls;

class BaseWindow : public TFrameWindow {
public:
    // The style is set in the constructor because it has to be in place before Create makes the
    // window.
    BaseWindow() : TFrameWindow(nullptr, "base") { Attr.Style = WS_POPUP; }
    LPCSTR GetClassName() override { return "ResponseTableTest"; }
    const TResponseTable& GetResponseTable() const override { return ResponseTable(); }
    // Static and public, so that DerivedWindow can name this table as its base; the virtual
    // GetResponseTable picks the table of the object's actual class.
    static const TResponseTable& ResponseTable()
    {
        static const TResponseTable table(
            {
                ev::Message(Shared, &BaseWindow::EvShared),
                ev::Message(BaseOnly, &BaseWindow::EvBaseOnly),
                ev::Command(CommandId, &BaseWindow::CmCommand),
            },
            &TFrameWindow::ResponseTable());
        return table;
    }

    LRESULT EvShared(WPARAM, LPARAM)
    {
        calls.push_back("base shared");
        return 1;
    }
    LRESULT EvBaseOnly(WPARAM wParam, LPARAM)
    {
        calls.push_back("base only " + std::to_string(wParam));
        return 2;
    }
    void CmCommand() { calls.push_back("command"); }
};

class DerivedWindow : public BaseWindow {
public:
    const TResponseTable& GetResponseTable() const override
    {
        // Shared is listed twice on purpose: the second entry must never be reached. The
        // notification uses the same id as the base class's command and differs only in its code,
        // 1.
        static const TResponseTable table(
            {
                ev::Message(Shared, &DerivedWindow::EvShared),
                ev::Message(Shared, &DerivedWindow::EvSharedAgain),
                ev::Notify(1, CommandId, &DerivedWindow::EvNotification),
                ev::Message(WM_SETTEXT, &DerivedWindow::EvSetText),
            },
            &BaseWindow::ResponseTable());
        return table;
    }

    LRESULT EvShared(WPARAM, LPARAM)
    {
        calls.push_back("derived shared");
        return 3;
    }
    LRESULT EvSharedAgain(WPARAM, LPARAM)
    {
        calls.push_back("derived again");
        return 4;
    }
    void EvNotification() { calls.push_back("notification"); }
    // Returning TRUE without DefaultProcessing reports success while the old text stays in place.
    LRESULT EvSetText(WPARAM, LPARAM lParam)
    {
        calls.push_back("set text");
        // Only "pass:" texts go on to the default processing, which stores them.
        return std::string(reinterpret_cast<LPCSTR>(lParam)).rfind("pass:", 0) == 0 ? DefaultProcessing() : TRUE;
    }
};

class ResponseTables : public testing::Test {
protected:
    void SetUp() override
    {
        platform::ResetMessageQueue();
        // Cleared before Create, so a handler that ran during creation would show up as an extra
        // entry in the lists the tests compare.
        calls.clear();
        ASSERT_TRUE(window.Create());
    }
    DerivedWindow window;
};

TEST_F(ResponseTables, OwnClassFirstAndFirstMatchWins)
{
    EXPECT_EQ(SendMessage(window, Shared, 0, 0), 3);
    EXPECT_EQ(calls, std::vector<std::string>{"derived shared"});
}

TEST_F(ResponseTables, UnmatchedMessagesFallThroughToTheBaseTable)
{
    EXPECT_EQ(SendMessage(window, BaseOnly, 5, 0), 2);
    // The 5 comes from wParam, which shows that the parameters reach a base class handler
    // unchanged.
    EXPECT_EQ(calls, std::vector<std::string>{"base only 5"});
}

TEST_F(ResponseTables, CommandsAndNotificationsAreToldApartByTheirCode)
{
    SendMessage(window, WM_COMMAND, static_cast<WPARAM>(MAKELPARAM(CommandId, 0)), 0);
    SendMessage(window, WM_COMMAND, static_cast<WPARAM>(MAKELPARAM(CommandId, 1)), 0);
    // Id 101 has no entry in either table, so this command must leave nothing in the log.
    SendMessage(window, WM_COMMAND, static_cast<WPARAM>(MAKELPARAM(CommandId + 1, 0)), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"command", "notification"}));
}

TEST_F(ResponseTables, AHandlerReplacesDefaultProcessingUnlessItPassesTheMessageOn)
{
    SetWindowText(window, "kept out");
    char text[32];
    GetWindowText(window, text, sizeof text);
    // Still the title given in BaseWindow's constructor, since the handler kept the new text from
    // being stored.
    EXPECT_STREQ(text, "base");

    SetWindowText(window, "pass: stored");
    GetWindowText(window, text, sizeof text);
    EXPECT_STREQ(text, "pass: stored");
}

} // namespace
