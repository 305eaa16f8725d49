// WinHelp: the help file found next to the program or in the Windows directory without regard
// to case, shown in one viewer window per file, closed again by HELP_QUIT of the windows that
// opened it; a missing file is said so in the viewer; the viewer's window menu opens from the
// keyboard and carries out the window commands.
#include "platform/help/win_help.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include "platform/help/help_file_lookup.h"
#include "platform/host/help_viewer.h"
#include "tests/platform/kernel/scratch_directory.h"

namespace {

// Only visible text browsers without a parent count, so a viewer that was closed but kept is left
// out.
int shownViewers()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += qobject_cast<QTextBrowser*>(widget) != nullptr && widget->isVisible();
    return count;
}

// The title to look for is the viewer's caption, which for a readable help file comes from the
// title element in its HTML. The first visible match is returned, or null when there is none.
QTextBrowser* shownViewerTitled(const QString& title)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* viewer = qobject_cast<QTextBrowser*>(widget);
        if (viewer && viewer->isVisible() && viewer->windowTitle() == title)
            return viewer;
    }
    return nullptr;
}

// The labels of the menu's commands, "-" for a separator, "(greyed)" after a disabled one.
QStringList menuItems(const QMenu& menu)
{
    // Action texts are kept raw, with the "&" of the mnemonic and the tab before a shortcut, so
    // expected lists have to contain both.
    QStringList items;
    for (const QAction* action : menu.actions())
        items << (action->isSeparator() ? QStringLiteral("-")
                                        : action->text() + (action->isEnabled() ? "" : " (greyed)"));
    return items;
}

// Presses the key on the window and returns the menu that opened, or nothing.
QMenu* menuOpenedBy(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // The event is sent straight to the window and handled before sendEvent returns, so no event
    // loop has to run before the popup is looked for. A popup that is still open from before would
    // be returned just as well, so callers hide each menu before the next key.
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&window, &press);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Picks the command by its full raw text, including mnemonic marks and shortcut. The menu is
// hidden before the action is triggered, so that no popup is left active when the command acts on
// the window. A label that is not there fails the test but lets it go on.
void choose(QMenu& menu, const QString& label)
{
    for (QAction* action : menu.actions()) {
        if (action->text() == label) {
            menu.hide();
            action->trigger();
            return;
        }
    }
    ADD_FAILURE() << "no item " << label.toStdString();
}

TEST(HelpFileLookup, LooksInEachDirectoryInTurnWithoutRegardToCase)
{
    ScratchDirectory program, windows;
    // Only the second directory has the file at first, so both lookups have to pass over the first
    // one, and they return the name as it is spelt on disk, not as it was asked for.
    WriteTextFile(windows / "kelvane.hlp", "");
    const std::vector<std::string> directories{program.path().string(), windows.path().string()};
    EXPECT_EQ(platform::FindHelpFile("Kelvane.hlp", directories), windows / "kelvane.hlp");
    EXPECT_EQ(platform::FindHelpFile("KELVANE.HLP", directories), windows / "kelvane.hlp");

    // Now both directories have a match that differs from the request only in case, and the order
    // of the directories decides.
    WriteTextFile(program / "KELVANE.HLP", "");
    EXPECT_EQ(platform::FindHelpFile("Kelvane.hlp", directories), program / "KELVANE.HLP")
        << "the program's directory comes first";
    // Two names that differ only in case now share one directory, so this step needs a file system
    // that tells them apart.
    WriteTextFile(program / "Kelvane.hlp", "");
    EXPECT_EQ(platform::FindHelpFile("Kelvane.hlp", directories), program / "Kelvane.hlp") << "an exact match first";

    EXPECT_EQ(platform::FindHelpFile("other.hlp", directories), std::nullopt);
    // An empty name finds nothing; joined to a directory it would otherwise name the directory
    // itself.
    EXPECT_EQ(platform::FindHelpFile("", directories), std::nullopt);
    // With no directories to search, a full path can be found only by itself. It must then match
    // in case too, as the next check shows.
    EXPECT_EQ(platform::FindHelpFile(windows / "kelvane.hlp", {}), windows / "kelvane.hlp");
    EXPECT_EQ(platform::FindHelpFile(windows / "Kelvane.hlp", {}), std::nullopt) << "a path is taken as it is";
}

TEST(HelpFileLookup, SearchesTheProgramsDirectoryItsInstalledDataThenTheWindowsDirectory)
{
    ScratchDirectory windows;
    // The override is declared after the directory it points to, so it is destroyed first and
    // WINDIR does not outlast the directory through it.
    const EnvironmentOverride windir("WINDIR", windows.path().string());
    // The link leads to the running test program, so the expected list is built from wherever that
    // was started. A program at /a/bin/prog would give /a/bin, then /a/share/prog, then the
    // Windows directory.
    const auto program = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(platform::HelpFileDirectories(),
        (std::vector<std::string>{program.parent_path().string(),
            (program.parent_path().parent_path() / "share" / program.filename()).string(), windows.path().string()}));
}

TEST(WinHelpSeam, RecordsTheRequest)
{
    // Declared before the replacement that fills it, so it still exists when help is destroyed at
    // the end of the test.
    std::vector<platform::HelpRequest> asked;
    const auto help = platform::helpSeam().replace([&](const platform::HelpRequest& request) {
        asked.push_back(request);
        return TRUE;
    });
    // A made-up handle is enough, as the replacement only records the value.
    const HWND window = reinterpret_cast<HWND>(0x77);
    EXPECT_TRUE(WinHelp(window, "Kelvane.hlp", HELP_CONTENTS, 0));
    EXPECT_TRUE(WinHelp(window, nullptr, HELP_QUIT, 0));
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].window, window);
    EXPECT_EQ(asked[0].helpFile, "Kelvane.hlp");
    EXPECT_EQ(asked[0].command, HELP_CONTENTS);
    // The null file name of HELP_QUIT arrives in the request as an empty string.
    EXPECT_EQ(asked[1].helpFile, "");
    EXPECT_EQ(asked[1].command, HELP_QUIT);
}

// The member order matters: windir and document are both initialised from windows, so the
// directory has to be declared before them. The help file is written in the constructor's body,
// when all of them exist. It is lower case on disk while the tests ask for it in other spellings,
// so each lookup goes through WINDIR and ignores case.
class HelpViewer : public testing::Test {
protected:
    HelpViewer() : windir("WINDIR", windows.path().string())
    {
        WriteTextFile(windows / "viewer-test.hlp",
            "<html><head><title>Viewer Test Help</title></head><body><h1>Using it</h1></body></html>");
    }

    ScratchDirectory windows;
    EnvironmentOverride windir;
    // Pairs the name as asked for with the path it resolves to, and is what the tests pass to
    // HelpViewerContentOf to find the viewer.
    const platform::host::HelpDocument document{"Viewer-Test.hlp", windows / "viewer-test.hlp"};
    // The two handles only tell the askers apart, so that a viewer can be wanted by one, both or
    // neither of them.
    const HWND manager = reinterpret_cast<HWND>(0x101);
    const HWND picker = reinterpret_cast<HWND>(0x102);
};

TEST_F(HelpViewer, ShowsTheContentsInOneWindowPerFileUntilNoWindowNeedsIt)
{
    // Counts are compared with this one, so that viewers open before the test do not disturb it.
    const int before = shownViewers();
    EXPECT_TRUE(WinHelp(manager, "Viewer-Test.hlp", HELP_CONTENTS, 0));
    const auto shown = platform::host::HelpViewerContentOf(document);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->caption, "Viewer Test Help");
    EXPECT_NE(shown->text.find("Using it"), std::string::npos);
    EXPECT_TRUE(shown->shown);

    // Another window asks with another spelling. Both names lead to the same file, so the open
    // viewer serves both and now has two windows that need it.
    EXPECT_TRUE(WinHelp(picker, "VIEWER-TEST.HLP", HELP_CONTENTS, 0));
    EXPECT_EQ(shownViewers(), before + 1) << "the open viewer is raised, not doubled";

    // HELP_QUIT names no file: what it gives up is found by the window that asks. The viewer goes
    // with the last such window, here the picker.
    EXPECT_TRUE(WinHelp(manager, nullptr, HELP_QUIT, 0));
    EXPECT_TRUE(platform::host::HelpViewerContentOf(document).has_value()) << "the picker still needs it";
    EXPECT_TRUE(WinHelp(picker, nullptr, HELP_QUIT, 0));
    EXPECT_FALSE(platform::host::HelpViewerContentOf(document).has_value());
    EXPECT_EQ(shownViewers(), before);
    EXPECT_TRUE(WinHelp(picker, nullptr, HELP_QUIT, 0)) << "quitting twice is harmless";
}

TEST_F(HelpViewer, ShiftF10AndTheMenuKeyOpenAWindowMenuWhoseCommandsActOnTheWindow)
{
    EXPECT_TRUE(WinHelp(manager, "Viewer-Test.hlp", HELP_CONTENTS, 0));
    QTextBrowser* viewer = shownViewerTitled(QStringLiteral("Viewer Test Help"));
    ASSERT_NE(viewer, nullptr);
    const QStringList normal{"&Restore (greyed)", "&Move", "&Size", "Mi&nimize", "Ma&ximize", "-", "&Close\tAlt+F4"};
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_F10, Qt::ShiftModifier}, {Qt::Key_Menu, Qt::NoModifier}}) {
        QMenu* menu = menuOpenedBy(*viewer, key, modifiers);
        ASSERT_NE(menu, nullptr) << "key " << key;
        EXPECT_EQ(menuItems(*menu), normal);
        EXPECT_EQ(menu->pos(), viewer->mapToGlobal(QPoint(0, 0))) << "at the window's top-left corner";
        // Without this the next lookup of the active popup could find the old menu, and the check
        // of F10 alone below would not show that nothing was opened.
        menu->hide();
    }
    QMenu* notOpened = menuOpenedBy(*viewer, Qt::Key_F10, Qt::NoModifier);
    EXPECT_EQ(notOpened, nullptr) << "F10 alone";

    QMenu* menu = menuOpenedBy(*viewer, Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_NE(menu, nullptr);
    choose(*menu, "Ma&ximize");
    EXPECT_TRUE(viewer->isMaximized());
    menu = menuOpenedBy(*viewer, Qt::Key_Menu, Qt::NoModifier);
    ASSERT_NE(menu, nullptr);
    // Maximising swaps what is enabled: Restore becomes available, while Move, Size and Maximize
    // are greyed.
    EXPECT_EQ(menuItems(*menu),
        (QStringList{"&Restore", "&Move (greyed)", "&Size (greyed)", "Mi&nimize", "Ma&ximize (greyed)", "-",
            "&Close\tAlt+F4"}));
    choose(*menu, "&Restore");
    EXPECT_FALSE(viewer->isMaximized());

    menu = menuOpenedBy(*viewer, Qt::Key_Menu, Qt::NoModifier);
    ASSERT_NE(menu, nullptr);
    // Closing only hides the viewer. Its content can still be asked for, with shown now false,
    // until the HELP_QUIT below.
    choose(*menu, "&Close\tAlt+F4");
    const auto closed = platform::host::HelpViewerContentOf(document);
    ASSERT_TRUE(closed.has_value()) << "closed like the title bar's button: kept until WinHelp quits";
    EXPECT_FALSE(closed->shown);
    // The manager is the only window that asked here, so its quit removes the hidden viewer and
    // leaves nothing behind for the next test.
    WinHelp(manager, nullptr, HELP_QUIT, 0);
}

TEST_F(HelpViewer, AMissingFileIsSaidSoInTheViewer)
{
    // The call reports failure and yet opens a viewer with the message, so HELP_QUIT is needed
    // here as well.
    EXPECT_FALSE(WinHelp(manager, "Absent.hlp", HELP_CONTENTS, 0));
    // No path was found, so the document has an empty one, and the caption falls back to the name
    // that was asked for.
    const platform::host::HelpDocument missing{"Absent.hlp", ""};
    const auto shown = platform::host::HelpViewerContentOf(missing);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->caption, "Absent.hlp");
    EXPECT_NE(shown->text.find("could not be found"), std::string::npos);
    WinHelp(manager, nullptr, HELP_QUIT, 0);
    EXPECT_FALSE(platform::host::HelpViewerContentOf(missing).has_value());
}

} // namespace
