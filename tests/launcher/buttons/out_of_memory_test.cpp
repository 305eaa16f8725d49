// Desktop buttons when memory runs out: a button that cannot be made is reported and leaves the
// record without a button and no icon behind; a title pop-up that cannot be made shows nothing.
#include <cstddef>
#include <new>

#include <gtest/gtest.h>

#include "launcher/buttons/title_popup.h"
#include "platform/base/values/message_boxes.h"
#include "platform/base/values/messages.h"
#include "platform/base/values/virtual_keys.h"
#include "platform/user/focus.h"
#include "platform/user/icon.h"
#include "platform/user/message_box.h"
#include "platform/user/window_record.h"
#include "tests/launcher/buttons/button_fixture.h"

namespace {

// While set, allocations of exactly this many bytes that may fail (new (std::nothrow)) fail.
std::size_t failingAllocationSize = 0;

// The failure lasts for the scope of one object, even when the scope is left early. Objects must
// not be nested, as the end of the inner one also ends the outer one's failure; a copy would do
// the same, so copying is forbidden.
class FailingAllocation {
public:
    explicit FailingAllocation(std::size_t size) { failingAllocationSize = size; }
    ~FailingAllocation() { failingAllocationSize = 0; }
    FailingAllocation(const FailingAllocation&) = delete;
    FailingAllocation& operator=(const FailingAllocation&) = delete;
};

} // namespace

// This replaces the global operator for the whole test program, so it has to stand outside the
// unnamed namespace. With the size at zero it allocates as usual, and ordinary new is unaffected
// throughout.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    if (failingAllocationSize != 0 && size == failingAllocationSize)
        return nullptr;
    // The function is noexcept, so an exception leaving it would end the program. It is turned
    // into the null result that callers of this form expect.
    try {
        return ::operator new(size);
    } catch (...) {
        return nullptr;
    }
}

namespace {

class OutOfMemory : public test::ButtonTest {
protected:
    std::vector<platform::MessageBoxRequest> boxes;
    std::vector<UINT> beeps;
    // Answering IDOK at once keeps the report from waiting for a user.
    platform::Seam<int(const platform::MessageBoxRequest&)>::Override boxRecorder
        = platform::messageBoxSeam().replace([this](const platform::MessageBoxRequest& request) {
              boxes.push_back(request);
              return IDOK;
          });
    platform::Seam<void(UINT)>::Override beepRecorder
        = platform::messageBeepSeam().replace([this](UINT type) { beeps.push_back(type); });
};

TEST_F(OutOfMemory, AButtonThatCannotBeMadeIsReportedAndLeavesNothingBehind)
{
    const std::size_t iconsBefore = platform::LiveIconCount();
    const auto windowsBefore = platform::TopLevelWindows().size();
    AppData* app = nullptr;
    {
        // The failure covers only the adding of the record and hits requests of exactly this size,
        // so the checks below run with memory available.
        FailingAllocation noButtons(sizeof(AppButton));
        app = &AddRecord("App");
    }
    EXPECT_EQ(app->Button, nullptr);
    EXPECT_EQ(platform::LiveIconCount(), iconsBefore);
    EXPECT_EQ(platform::TopLevelWindows().size(), windowsBefore);
    EXPECT_EQ(beeps, std::vector<UINT>{0});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].owner, host);
    EXPECT_EQ(boxes[0].text, "Resources Must Be Low - Cannot Create Application Button");
    EXPECT_EQ(boxes[0].caption, "Kelvane");
    EXPECT_EQ(boxes[0].style, MB_OK);

    const HWND next = ButtonOf(AddRecord("Next", 60, 10));
    EXPECT_TRUE(IsWindow(next)) << "the launcher goes on";
    SetFocus(next);
    // The record without a button comes first in the list, so Tab has to pass it and arrive back
    // at the only button.
    SendMessage(next, WM_KEYDOWN, VK_TAB, 1);
    EXPECT_EQ(GetFocus(), next) << "Tab passes over the record without a button";
}

TEST_F(OutOfMemory, ATitlePopUpThatCannotBeMadeLeavesTheRightClickWithoutEffect)
{
    const HWND button = ButtonOf(AddRecord("App", 100, 100));
    const auto windowsBefore = platform::TopLevelWindows().size();
    {
        // Only the press runs short of memory. The release comes later, to show that it copes with
        // a pop-up that was never made.
        FailingAllocation noPopups(sizeof(TitlePopupWindow));
        Press(platform::MouseButton::Right, POINT{110, 110}, button);
    }
    EXPECT_EQ(platform::TopLevelWindows().size(), windowsBefore);
    EXPECT_EQ(GetCapture(), nullptr);
    Release(platform::MouseButton::Right, POINT{110, 110}, button);
    EXPECT_EQ(GetCapture(), nullptr);
}

} // namespace
