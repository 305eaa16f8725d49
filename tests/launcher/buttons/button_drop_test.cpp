// Files dropped on a desktop button: the button of an entry that accepts files takes them and
// starts its program as a double-click does, with each file after the stored parameters as one
// argument; the button of any other entry refuses them; a re-created button follows its record.

#include <QWidget>
#include <gtest/gtest.h>

#include "platform/host/window_surface.h"
#include "platform/shell/program_start.h"
#include "platform/user/drop_table.h"
#include "platform/user/messages.h"
#include "platform/user/window_record.h"
#include "tests/launcher/buttons/button_fixture.h"

namespace {

// Sends file drops to buttons and records the program starts they cause instead of running
// anything. A test fills a record through addButton, which has the host make the button from it,
// then drop queues the files and handles them before it returns. The recorder stores each start
// together with the message time at that moment, and the tests compare these with what the command
// line and the files should give.
class ButtonDrop : public test::ButtonTest {
protected:
    // The record is complete before the button is made, because the button takes its readiness for
    // files from DropFiles at that point.
    AppData& addButton(const char* commandLine, bool dropFiles)
    {
        AppData& app = AddRecordWithoutButton("App", commandLine);
        CopyToField(app.WorkDir, "/work dir");
        app.DropFiles = dropFiles;
        makeButton(app, UM_CREATEBUTTON);
        return app;
    }
    // The message carries just the position, x in wParam and y in the low word of lParam; the
    // record reaches the host through CurrentApp, which must be set first.
    void makeButton(AppData& app, UINT message)
    {
        CurrentApp = &app;
        SendMessage(host, message, 100, MAKELPARAM(100, 0));
        test::PumpMessages();
    }
    // The window style and the widget's own setting must agree, or a button could claim to take
    // files that the desktop does not deliver to it. A mismatch fails the test, and the style is
    // what is returned.
    static bool acceptsFiles(const AppData& app)
    {
        const HWND button = ButtonOf(app);
        const bool styled = (GetWindowLong(button, GWL_EXSTYLE) & WS_EX_ACCEPTFILES) != 0;
        EXPECT_EQ(styled, platform::FindWindowRecord(button)->surface->widget()->acceptDrops());
        return styled;
    }
    static void drop(const AppData& app, std::vector<std::string> files, DWORD time = 0)
    {
        // The window is looked up from the record at each drop, so a re-created button is found
        // too. The point lies inside a button placed at (100, 100).
        platform::QueueInput(platform::InputEvent{.kind = platform::InputKind::FileDrop,
            .window = ButtonOf(app),
            .screen = POINT{120, 120},
            .files = std::move(files),
            .time = time});
        test::PumpMessages();
    }

    std::vector<platform::ProgramStart> starts;
    std::vector<LONG> timesOfStarts;
    // Declared after the two vectors, so it is destroyed before them and its callback cannot
    // outlive what it writes to.
    platform::Seam<platform::StartResult(const platform::ProgramStart&)>::Override recorder
        = platform::programStartSeam().replace([this](const platform::ProgramStart& start) {
              starts.push_back(start);
              // Read inside the callback, as GetMessageTime tells the time of the last message
              // fetched and a later one would replace it.
              timesOfStarts.push_back(GetMessageTime());
              return platform::StartResult{};
          });
};

TEST_F(ButtonDrop, AnAcceptingButtonStartsItsProgramWithTheFilesAfterItsParameters)
{
    // Characters a shell would split or expand; each path must still arrive whole as a single
    // argument.
    const std::vector<std::string> files = {"/tmp/with a blank", "/tmp/semi;colon $HOME 'q' \"d\" back\\slash"};
    struct Case {
        const char* commandLine;
        platform::ProgramStart start;
    };
    // Quotes group words and are dropped, so --x="a b" becomes --x=a b, and the two blanks before
    // it make no empty argument. A tab separates as a blank does, while $HOME and ; stay plain
    // text.
    const Case cases[] = {
        {"/bin/prog", {"/bin/prog", files, "/work dir"}},
        {"/bin/prog -o 'out dir'  --x=\"a b\"",
            {"/bin/prog", {"-o", "out dir", "--x=a b", files[0], files[1]}, "/work dir"}},
        {"/bin/prog\t$HOME ;", {"/bin/prog", {"$HOME", ";", files[0], files[1]}, "/work dir"}},
    };
    for (const Case& c : cases) {
        const AppData& app = addButton(c.commandLine, true);
        EXPECT_TRUE(acceptsFiles(app));
        drop(app, files);
        ASSERT_EQ(starts.size(), 1u) << c.commandLine;
        EXPECT_EQ(starts.back(), c.start) << c.commandLine;
        EXPECT_EQ(platform::LiveDropCount(), 0u) << "the drop is finished";
        // A double-click starts the same program with the stored parameters alone.
        SendMessage(ButtonOf(app), WM_LBUTTONDBLCLK, 0, 0);
        ASSERT_EQ(starts.size(), 2u);
        platform::ProgramStart withoutFiles = c.start;
        // The files come last, so cutting two arguments leaves the stored ones: the second case
        // goes from four to two.
        withoutFiles.arguments.resize(withoutFiles.arguments.size() - files.size());
        EXPECT_EQ(starts.back(), withoutFiles);
        // The next case expects exactly one start after its drop.
        starts.clear();
    }
}

// The start is announced to the desktop with the time of the drop that asked for it.
TEST_F(ButtonDrop, AStartFromADropHasTheDropsTime)
{
    const AppData& app = addButton("/bin/prog", true);
    drop(app, {"/tmp/file"}, 987654);
    ASSERT_EQ(timesOfStarts.size(), 1u);
    EXPECT_EQ(timesOfStarts[0], 987654);
}

TEST_F(ButtonDrop, AButtonWhoseEntryDoesNotAcceptFilesRefusesThem)
{
    const AppData& app = addButton("/bin/prog", false);
    EXPECT_FALSE(acceptsFiles(app));
    drop(app, {"/tmp/file"});
    EXPECT_TRUE(starts.empty());
    // A refused drop must be released as well, not kept waiting for a program.
    EXPECT_EQ(platform::LiveDropCount(), 0u);
}

// Switches the setting off and on again, since a re-created button that kept its old state would
// pass a test of one direction alone.
TEST_F(ButtonDrop, ARecreatedButtonFollowsItsRecord)
{
    AppData& app = addButton("/bin/prog", true);
    app.DropFiles = false;
    makeButton(app, UM_RECREATEBUTTON);
    EXPECT_FALSE(acceptsFiles(app));
    app.DropFiles = true;
    makeButton(app, UM_RECREATEBUTTON);
    EXPECT_TRUE(acceptsFiles(app));
    drop(app, {"/tmp/file"});
    EXPECT_EQ(starts.size(), 1u);
}

} // namespace
