// The window tree: classes register once, deleting a window object destroys its window and
// deletes its children exactly once, and the close query runs from the application through
// the main window to its children.
#include <gtest/gtest.h>

#include "platform/base/values/messages.h"
#include "platform/base/values/window_commands.h"
#include "platform/base/values/window_styles.h"
#include "platform/owl/application.h"
#include "platform/user/message_queue.h"
#include "platform/user/messages.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"

namespace {

// Checks window lifetimes and close queries by counting them in a subclass of TFrameWindow.
// CountedWindow adds to the two file-wide counters and to a query counter of its own, and
// TestApplication builds a small tree of such windows. The fixture clears the destruction counter
// and the message queue before each test; the class-filling counter is cleared by the one test
// that reads it. Handles are copied out before the deletion or closing under test, because
// afterwards the object is gone or no longer has its handle.
int destructions = 0;
int classFillings = 0;

class CountedWindow : public TFrameWindow {
public:
    explicit CountedWindow(TWindow* parent, bool agreesToClose = true, DWORD style = WS_POPUP)
        : TFrameWindow(parent, "counted"), agrees(agreesToClose)
    {
        Attr.Style = style;
        Attr.W = Attr.H = 10;
        Attr.X = Attr.Y = 0;
    }
    ~CountedWindow() override { ++destructions; }

    LPCSTR GetClassName() override { return "WindowTreeTest"; }
    void GetWindowClass(WNDCLASS& windowClass) override
    {
        ++classFillings;
        TFrameWindow::GetWindowClass(windowClass);
        // Set after the base call, so whatever style the base filled in is replaced; CS_OWNDC then
        // marks a class registered through this method.
        windowClass.style = CS_OWNDC;
    }
    bool CanClose() override
    {
        ++closeQueries;
        // When agrees is false the base query is skipped, and with it the query of this window's
        // own children.
        return agrees && TFrameWindow::CanClose();
    }

    bool agrees;
    int closeQueries = 0;
};

// Uses the same class name as CountedWindow but another style, so the registered style shows whose
// filling was used.
class OtherClassFiller : public CountedWindow {
public:
    using CountedWindow::CountedWindow;
    void GetWindowClass(WNDCLASS& windowClass) override
    {
        CountedWindow::GetWindowClass(windowClass);
        windowClass.style = CS_DBLCLKS;
    }
};

class WindowTree : public testing::Test {
protected:
    void SetUp() override
    {
        // A WM_QUIT left by an earlier test would otherwise be read by a later one.
        platform::ResetMessageQueue();
        destructions = 0;
    }
};

TEST_F(WindowTree, AClassIsRegisteredOnceAndLaterCreatorsGetItUnchanged)
{
    classFillings = 0;
    CountedWindow first(nullptr);
    OtherClassFiller second(nullptr);
    ASSERT_TRUE(first.Create());
    ASSERT_TRUE(second.Create());
    // Zero is allowed because an earlier test in the same process may have registered the class
    // already. Two would mean the second creator filled it again, as OtherClassFiller also counts
    // through the base method.
    EXPECT_LE(classFillings, 1);
    WNDCLASS registered;
    ASSERT_TRUE(GetClassInfo(nullptr, "WindowTreeTest", &registered));
    EXPECT_EQ(registered.style, static_cast<UINT>(CS_OWNDC));
}

TEST_F(WindowTree, DeletingAParentDestroysItsWindowsAndDeletesEachChildOnce)
{
    auto* parent = new CountedWindow(nullptr);
    auto* popup = new CountedWindow(parent);
    auto* child = new CountedWindow(parent, true, WS_CHILD | WS_VISIBLE);
    auto* early = new CountedWindow(parent);
    ASSERT_TRUE(parent->Create());
    // Creating the parent may already have created the pop-up, so a handle counts as success even
    // if Create returns false.
    ASSERT_TRUE(popup->Create() || popup->GetHandle());
    const HWND parentWindow = parent->GetHandle();
    const HWND popupWindow = popup->GetHandle();
    const HWND childWindow = child->GetHandle();
    ASSERT_TRUE(IsWindow(popupWindow));
    ASSERT_TRUE(IsWindow(childWindow));
    EXPECT_EQ(GetParent(popupWindow), parentWindow) << "a pop-up child is owned by its parent";

    // A child deleted first must leave its parent's list, or the parent would delete it again. The
    // count goes to 1 here and to 4 once the parent, popup and child follow.
    delete early;
    EXPECT_EQ(destructions, 1);
    EXPECT_EQ(parent->Children().size(), 2u);

    delete parent;
    EXPECT_EQ(destructions, 4);
    EXPECT_FALSE(IsWindow(parentWindow));
    EXPECT_FALSE(IsWindow(popupWindow));
    EXPECT_FALSE(IsWindow(childWindow));
}

TEST_F(WindowTree, DestroyingTheOwnerDestroysOwnedWindowsButKeepsTheirObjects)
{
    CountedWindow parent(nullptr);
    auto* popup = new CountedWindow(&parent);
    ASSERT_TRUE(parent.Create());
    const HWND popupWindow = popup->GetHandle();
    // Only the windows go: the popup object lives until parent's destructor deletes it at the end
    // of the test, so the destruction count is still 0 here.
    DestroyWindow(parent.GetHandle());
    EXPECT_FALSE(IsWindow(popupWindow));
    EXPECT_EQ(popup->GetHandle(), nullptr);
    EXPECT_EQ(destructions, 0);
}

class TestApplication : public TApplication {
public:
    explicit TestApplication(bool childAgrees)
        : TApplication("test", nullptr, nullptr, "", SW_SHOWNORMAL), agrees(childAgrees)
    {
    }
    void InitMainWindow() override
    {
        auto* main = new CountedWindow(nullptr);
        child = new CountedWindow(main, agrees);
        notCreated = new CountedWindow(main);
        // Must be cleared before the main window is created, so that this child has an object but
        // no window.
        notCreated->ClearFlag(TWindow::Flag::AutoCreate);
        SetMainWindow(main);
    }
    bool agrees;
    CountedWindow* child = nullptr;
    CountedWindow* notCreated = nullptr;
};

TEST_F(WindowTree, CloseQueryRunsThroughTheMainWindowToChildrenWithWindows)
{
    for (const bool childAgrees : {false, true}) {
        // Clears what the pass before left in the queue, including anything its application posted
        // while being torn down.
        platform::ResetMessageQueue();
        TestApplication application(childAgrees);
        application.InitInstance();
        auto* main = static_cast<CountedWindow*>(application.MainWindow.get());
        const HWND mainWindow = main->GetHandle();
        ASSERT_TRUE(IsWindow(application.child->GetHandle()));
        main->CloseWindow();
        EXPECT_EQ(main->closeQueries, 1);
        EXPECT_EQ(application.child->closeQueries, 1);
        EXPECT_EQ(application.notCreated->closeQueries, 0) << "a child without a window is not asked";
        EXPECT_EQ(IsWindow(mainWindow) != FALSE, !childAgrees);
        MSG message;
        // The && keeps message from being read when the queue is empty, since PeekMessage has not
        // filled it then.
        const bool quitPosted = PeekMessage(&message, nullptr, 0, 0, PM_REMOVE) && message.message == WM_QUIT;
        EXPECT_EQ(quitPosted, childAgrees) << "the main window's destruction ends the loop";
    }
}

} // namespace
