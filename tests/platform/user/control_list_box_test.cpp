// The list box: its entries and selection through the standard messages, LBS_SORT's order, and
// its notifications: LBN_SELCHANGE and LBN_DBLCLK come for what the user does (keys, type-ahead,
// the mouse), never for what the program does, and only from a list made with LBS_NOTIFY.

#include <cstring>
#include <string>
#include <vector>

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "platform/base/values/controls.h"
#include "platform/base/values/message_boxes.h"
#include "platform/base/values/messages.h"
#include "platform/base/values/virtual_keys.h"
#include "platform/host/window_surface.h"
#include "platform/kernel/module.h"
#include "platform/user/dialog.h"
#include "platform/user/focus.h"
#include "platform/user/message_queue.h"
#include "platform/user/messages.h"
#include "platform/user/metrics.h"
#include "platform/user/window.h"
#include "platform/user/window_record.h"
#include "tests/support/message_pump.h"
#include "tests/support/queued_keys.h"

namespace {

// These ids repeat the numbers in the template below, and nothing else ties the two together: 201
// is the list with LBS_SORT, 202 the one with LBS_NOTIFY taken off.
constexpr int Sorted = 201;
constexpr int Silent = 202;

constexpr char Script[] = R"(
LISTS DIALOG 0, 0, 200, 120
STYLE WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_SETFONT
FONT 8, "Helv"
BEGIN
    LISTBOX         201, 4, 4, 90, 60, LBS_SORT | WS_VSCROLL | WS_TABSTOP
    LISTBOX         202, 100, 4, 90, 60, NOT LBS_NOTIFY | WS_TABSTOP
    DEFPUSHBUTTON   "OK", 1, 4, 100, 40, 14
END
)";

// The array is static so that the file table handed to RegisterModule outlives the call. Its size
// comes from strlen, so the script's closing zero is not part of the file. SetUp calls this before
// each test, with the same path every time.
HINSTANCE Module()
{
    static const platform::EmbeddedFile files[]
        = {{"lists.rc", reinterpret_cast<const unsigned char*>(Script), std::strlen(Script)}};
    return platform::RegisterModule({"/opt/test/lists", files});
}

// The defaulted comparison lets EXPECT_EQ compare whole vectors of these, so the order and number
// of notifications are checked along with their content.
struct Notification {
    int id;
    UINT code;
    bool operator==(const Notification&) const = default;
};
// Global because a dialog procedure is a plain function with no place for a fixture pointer. SetUp
// empties it, or one test would see what another had recorded.
std::vector<Notification> notifications;
int okCommands = 0;

BOOL RecordNotifications(HWND, UINT message, WPARAM wParam, LPARAM)
{
    // OK is counted apart, so that pressing Enter cannot disturb the expected list notifications.
    // In WM_COMMAND the low word is the control's id and the high word the notification code.
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK)
        ++okCommands;
    else if (message == WM_COMMAND)
        notifications.push_back({LOWORD(wParam), HIWORD(wParam)});
    return message == WM_INITDIALOG || message == WM_COMMAND;
}

class ListBox : public testing::Test {
protected:
    void SetUp() override
    {
        platform::SetScreenSizeForTesting(1024, 768);
        platform::ResetMessageQueue();
        notifications.clear();
        okCommands = 0;
        dialog = CreateDialog(Module(), "LISTS", nullptr, &RecordNotifications);
        ASSERT_NE(dialog, nullptr);
        list = GetDlgItem(dialog, Sorted);
        // Added out of order, these sort to 0 Alpha.exe, 1 alpha.exe, 2 beta.exe, 3 BETA.txt, 4
        // gamma.com. The indices the tests expect rest on that order.
        for (const char* entry : {"beta.exe", "Alpha.exe", "gamma.com", "alpha.exe", "BETA.txt"})
            AddTo(list, entry);
        test::PumpMessages();
    }
    void TearDown() override { DestroyWindow(dialog); }

    static LRESULT AddTo(HWND box, const char* text)
    {
        return SendMessage(box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    }
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return SendMessage(list, message, wParam, lParam);
    }
    static std::vector<std::string> Entries(HWND box)
    {
        std::vector<std::string> entries;
        for (int i = 0; i < SendMessage(box, LB_GETCOUNT, 0, 0); ++i) {
            // LB_GETTEXTLEN leaves out the closing zero that LB_GETTEXT writes as well. That zero
            // lands on the terminator std::string keeps behind its last character, so no extra
            // room is needed.
            std::string text(static_cast<std::size_t>(SendMessage(box, LB_GETTEXTLEN, i, 0)), '\0');
            SendMessage(box, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()));
            entries.push_back(text);
        }
        return entries;
    }
    // What the host's list does with a double click on an entry.
    void DoubleClick(HWND box, int index)
    {
        auto* host = platform::FindWindowRecord(box)->surface->widget()->findChild<QListWidget*>();
        ASSERT_NE(host, nullptr);
        // visualItemRect answers in viewport coordinates, which is why the events below go to the
        // viewport and not to the list widget.
        const QPoint at = host->visualItemRect(host->item(index)).center();
        QWidget* viewport = host->viewport();
        // Qt reports the second press of a double click as MouseButtonDblClick in place of another
        // press, hence this sequence of four.
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                 QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton,
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &event);
        }
        test::PumpMessages();
    }

    HWND dialog = nullptr;
    HWND list = nullptr;
};

TEST_F(ListBox, SortedEntriesIgnoreCaseKeepTheirSpellingAndEqualOnesStayInTheirOrder)
{
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"Alpha.exe", "alpha.exe", "beta.exe", "BETA.txt", "gamma.com"}));
    EXPECT_EQ(AddTo(list, "ALPHA.EXE"), 2) << "after the entries equal to it";

    const HWND plain = GetDlgItem(dialog, Silent);
    AddTo(plain, "z");
    AddTo(plain, "a");
    // Inserting at 1 turns z, a into z, m, a; then -1 appends at index 3; then 9 lies beyond the
    // four entries and is refused without adding anything.
    EXPECT_EQ(SendMessage(plain, LB_INSERTSTRING, 1, reinterpret_cast<LPARAM>("m")), 1);
    EXPECT_EQ(SendMessage(plain, LB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("end")), 3);
    EXPECT_EQ(SendMessage(plain, LB_INSERTSTRING, 9, reinterpret_cast<LPARAM>("beyond")), LB_ERR);
    EXPECT_EQ(Entries(plain), (std::vector<std::string>{"z", "m", "a", "end"})) << "without LBS_SORT, as added";
    // Deleting returns how many entries remain, 3 of the 4. Index 3 is then one past the last
    // entry, so the next call fails.
    EXPECT_EQ(SendMessage(plain, LB_DELETESTRING, 0, 0), 3);
    EXPECT_EQ(SendMessage(plain, LB_DELETESTRING, 3, 0), LB_ERR);
    EXPECT_EQ(SendMessage(plain, LB_RESETCONTENT, 0, 0), LB_OKAY);
    EXPECT_EQ(SendMessage(plain, LB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(SendMessage(plain, LB_GETTEXTLEN, 0, 0), LB_ERR);
}

TEST_F(ListBox, SelectionAndSearchByPrefix)
{
    EXPECT_EQ(Send(LB_GETCURSEL), LB_ERR) << "nothing is selected at first";
    EXPECT_EQ(Send(LB_SETCURSEL, 3), 3);
    EXPECT_EQ(Send(LB_GETCURSEL), 3);
    // Five entries end at index 4, so 5 fails, and it also drops the selection made at 3.
    EXPECT_EQ(Send(LB_SETCURSEL, 5), LB_ERR);
    EXPECT_EQ(Send(LB_GETCURSEL), LB_ERR) << "an index outside the list selects none";
    const auto find = [&](int start, const char* prefix) {
        return Send(LB_FINDSTRING, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(prefix));
    };
    EXPECT_EQ(find(-1, "BETA"), 2);
    EXPECT_EQ(find(2, "beta"), 3) << "the search starts after the start index";
    // From 3 the search looks at entry 4, then wraps to 0, where Alpha.exe matches despite its
    // capital.
    EXPECT_EQ(find(3, "alpha"), 0) << "and goes round the end of the list";
    EXPECT_EQ(find(-1, "delta"), LB_ERR);
    EXPECT_EQ(Send(LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("gam")), 4);
    EXPECT_EQ(Send(LB_GETCURSEL), 4);
    Send(LB_DELETESTRING, 0);
    EXPECT_EQ(Send(LB_GETCURSEL), 3) << "the selection stays on its entry";
    // Pumped first, so that a notification still waiting in the queue would be recorded before the
    // check.
    test::PumpMessages();
    EXPECT_TRUE(notifications.empty()) << "nothing the program does is reported";
}

TEST_F(ListBox, ArrowsEndAndTypeAheadSelectAndReportEachChange)
{
    SetFocus(list);
    test::QueueKeyPress(VK_DOWN);
    test::PumpMessages();
    EXPECT_EQ(Send(LB_GETCURSEL), 0) << "the first Down selects the entry with the focus mark";
    test::QueueKeyPress(VK_DOWN);
    test::QueueKeyPress(VK_END);
    test::QueueKeyPress(VK_UP);
    test::PumpMessages();
    // From 0, Down goes to 1, End to 4 and Up back to 3.
    EXPECT_EQ(Send(LB_GETCURSEL), 3);
    test::QueueTyping("b");
    test::PumpMessages();
    EXPECT_EQ(Send(LB_GETCURSEL), 2) << "the next entry beginning with b, round the end";
    test::QueueTyping("a");
    test::PumpMessages();
    EXPECT_EQ(Send(LB_GETCURSEL), 0);
    test::QueueTyping("a");
    test::PumpMessages();
    EXPECT_EQ(Send(LB_GETCURSEL), 1) << "the same letter again goes on to the next";
    // One change for the first Down, three for Down, End and Up, and one for each of the three
    // typed letters: 1 + 3 + 3 = 7.
    EXPECT_EQ(notifications, std::vector<Notification>(7, {Sorted, LBN_SELCHANGE}));

    test::QueueKeyPress(VK_RETURN, "\r");
    test::PumpMessages();
    EXPECT_EQ(okCommands, 1) << "Enter is the dialog's, not the list's";
}

TEST_F(ListBox, DoubleClickReportsSelectionThenDoubleClickButOnlyWithNotify)
{
    DoubleClick(list, 1);
    EXPECT_EQ(Send(LB_GETCURSEL), 1);
    // The second click lands on the entry the first one selected, so LBN_SELCHANGE comes once and
    // before LBN_DBLCLK.
    EXPECT_EQ(notifications, (std::vector<Notification>{{Sorted, LBN_SELCHANGE}, {Sorted, LBN_DBLCLK}}));

    notifications.clear();
    const HWND silent = GetDlgItem(dialog, Silent);
    AddTo(silent, "one");
    AddTo(silent, "two");
    DoubleClick(silent, 0);
    SetFocus(silent);
    test::QueueKeyPress(VK_DOWN);
    test::PumpMessages();
    // The double click selected 0 and Down moved on to 1, so the selection did change and the
    // empty record below means something.
    EXPECT_EQ(SendMessage(silent, LB_GETCURSEL, 0, 0), 1);
    EXPECT_TRUE(notifications.empty()) << "a list without LBS_NOTIFY tells nothing";
}

} // namespace
