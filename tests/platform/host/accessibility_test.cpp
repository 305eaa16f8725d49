// What a screen reader reads through the toolkit's accessibility: dialogs named by their caption,
// labels with their text that name the control after them, buttons and their states, desktop
// objects as push buttons, message boxes as alerts with their text and buttons. The events sent to
// the desktop are followed by the end-to-end test on a real accessibility bus.

#include "platform/user/accessibility.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>
#include <gtest/gtest.h>

#include "launcher/resources/kelvane_resources.h"
#include "platform/base/values/controls.h"
#include "platform/base/values/message_boxes.h"
#include "platform/base/values/messages.h"
#include "platform/base/values/virtual_keys.h"
#include "platform/base/values/window_commands.h"
#include "platform/base/values/window_styles.h"
#include "platform/host/window_surface.h"
#include "platform/kernel/module.h"
#include "platform/user/desktop_object.h"
#include "platform/user/dialog.h"
#include "platform/user/focus.h"
#include "platform/user/message_box.h"
#include "platform/user/message_queue.h"
#include "platform/user/messages.h"
#include "platform/user/metrics.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"
#include "platform/user/window_record.h"
#include "tests/support/message_pump.h"
#include "tests/support/plain_window.h"
#include "tests/support/queued_keys.h"

namespace {

// Registers the launcher's own resources under a test path, so the tests read the real DIALOG_1
// and depend on its labels and control ids.
HINSTANCE Launcher() { return platform::RegisterModule({"/opt/test/kelvane", KelvaneResources()}); }

// Goes from the handle to the window's record, its surface and then the widget that Qt knows. Null
// comes back when the window has no record or no surface. Qt keeps the interface it returns, so
// callers must not delete it.
QAccessibleInterface* InterfaceOf(HWND window)
{
    auto* record = platform::FindWindowRecord(window);
    return record && record->surface
        ? QAccessible::queryAccessibleInterface(static_cast<QObject*>(record->surface->widget()))
        : nullptr;
}

// A missing object gives a text of its own, so a failed comparison can print it instead of reading
// through null.
std::string NameOf(const QAccessibleInterface* object)
{
    return object ? object->text(QAccessible::Name).toStdString() : "(none)";
}

// Every object below root, depth first.
void Collect(QAccessibleInterface* root, std::vector<QAccessibleInterface*>& found)
{
    // A child is added before its own descendants, and the root itself is not added. Null children
    // are skipped.
    for (int i = 0; i < root->childCount(); ++i)
        if (auto* child = root->child(i)) {
            found.push_back(child);
            Collect(child, found);
        }
}

// Returns the first match in depth-first order, or null. The name is the one a screen reader gets,
// without the "&" of the mnemonic, and the root can never be the match.
QAccessibleInterface* Find(QAccessibleInterface* root, QAccessible::Role role, const std::string& name)
{
    std::vector<QAccessibleInterface*> all;
    Collect(root, all);
    for (auto* object : all)
        if (object->role() == role && NameOf(object) == name)
            return object;
    return nullptr;
}

// Qt returns pairs of object and relation. Only the first pair's object is used, so this suits
// relations with a single partner, such as a label and its control.
QAccessibleInterface* Related(QAccessibleInterface* object, QAccessible::Relation relation)
{
    const auto relations = object->relations(relation);
    return relations.isEmpty() ? nullptr : relations.first().first;
}

class Accessibility : public testing::Test {
protected:
    void SetUp() override
    {
        // A fixed screen size keeps the real display out of the results, and resetting the queue
        // keeps messages left by an earlier test from being delivered in this one.
        platform::SetScreenSizeForTesting(1024, 768);
        platform::ResetMessageQueue();
    }
    void TearDown() override { platform::SetScreenSizeForTesting(0, 0); }
};

// Answers true only to WM_INITDIALOG, which leaves the first focus to the dialog, and false to the
// rest, which leaves those messages to the default handling.
BOOL PlainDialog(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

TEST_F(Accessibility, TheManagerIsADialogWhoseLabelsNameTheirControls)
{
    const HWND dialog = CreateDialog(Launcher(), "DIALOG_1", nullptr, &PlainDialog);
    ASSERT_NE(dialog, nullptr);
    // The caption is set after the dialog was created, so the name read below has to follow the
    // window's current text.
    SetWindowText(dialog, "Kelvane v2.0");
    test::PumpMessages();
    QAccessibleInterface* root = InterfaceOf(dialog);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->role(), QAccessible::Dialog);
    EXPECT_EQ(NameOf(root), "Kelvane v2.0");

    struct Labelled {
        const char* label;
        QAccessible::Role role;
    };
    // Each label is looked up by its text, and the control by the same text with another role,
    // since it takes its name from the label. The two must then point to each other through their
    // relations, so that a reader can go either way.
    for (const Labelled& c :
        {Labelled{"Program:", QAccessible::ComboBox}, Labelled{"Working Directory:", QAccessible::EditableText},
            Labelled{"Title:", QAccessible::EditableText}}) {
        QAccessibleInterface* label = Find(root, QAccessible::StaticText, c.label);
        ASSERT_NE(label, nullptr) << c.label;
        QAccessibleInterface* control = Find(root, c.role, c.label);
        ASSERT_NE(control, nullptr) << c.label << ": the control is named by its label";
        EXPECT_EQ(Related(label, QAccessible::Labelled), control) << c.label;
        EXPECT_EQ(Related(control, QAccessible::Label), label) << c.label;
        EXPECT_TRUE(control->state().focusable) << c.label;
        EXPECT_EQ(label->text(QAccessible::Accelerator).isEmpty(), false) << c.label;
    }
    // The combo box's list is its child.
    EXPECT_EQ(Find(root, QAccessible::ComboBox, "Program:")->child(0)->role(), QAccessible::List);

    // Labels without a control after them are read as they are; a label named by itself stays so.
    for (const char* text : {"Icon:", "X =", "Y ="})
        EXPECT_NE(Find(root, QAccessible::StaticText, text), nullptr) << text;
    // Being a label does not by itself give a relation: this one has no control to name, so it
    // must not be tied to an unrelated one.
    QAccessibleInterface* icon = Find(root, QAccessible::StaticText, "Icon:");
    EXPECT_EQ(Related(icon, QAccessible::Labelled), nullptr);

    QAccessibleInterface* done = Find(root, QAccessible::PushButton, "Done");
    ASSERT_NE(done, nullptr);
    // Done is the default button and Add is not, so the state has to come from each button and not
    // from its role.
    EXPECT_TRUE(done->state().defaultButton);
    EXPECT_TRUE(done->state().focusable);
    QAccessibleInterface* add = Find(root, QAccessible::PushButton, "Add");
    ASSERT_NE(add, nullptr) << "named without its mnemonic mark";
    EXPECT_FALSE(add->state().defaultButton);
    // The mnemonic is left out of the name and read separately as the accelerator.
    EXPECT_EQ(add->text(QAccessible::Accelerator).toStdString(), "Alt+A");
    EXPECT_NE(Find(root, QAccessible::CheckBox, "Application Accepts Dropped Files"), nullptr);

    // A value written into a label is read, and its change is told.
    SetDlgItemText(dialog, 150, "312");
    EXPECT_NE(Find(root, QAccessible::StaticText, "312"), nullptr);
    DestroyWindow(dialog);
}

TEST_F(Accessibility, ALabelChangedLaterRenamesItsControl)
{
    const HWND dialog = CreateDialog(Launcher(), "DIALOG_1", nullptr, &PlainDialog);
    ASSERT_NE(dialog, nullptr);
    // The static before the title field, found by its text.
    HWND label = nullptr;
    // Walks the dialog's direct children in sibling order. Window text keeps its "&", so the
    // comparison is with "&Title:", whereas a search among accessible names would use "Title:".
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char text[64] = {};
        GetWindowText(child, text, sizeof text);
        if (std::string(text) == "&Title:")
            label = child;
    }
    ASSERT_NE(label, nullptr);
    // Only the label is touched. The field must then be found under "Name:", so its name cannot be
    // one fixed when the dialog was created.
    SetWindowText(label, "&Name:");
    EXPECT_NE(Find(InterfaceOf(dialog), QAccessible::EditableText, "Name:"), nullptr);
    DestroyWindow(dialog);
}

// The label has to stand directly before the list box, as a control is named by the label in front
// of it. The ids 201 and 1 are the ones the test uses to reach the list and the OK button.
constexpr char ListScript[] = R"(
LISTS DIALOG 0, 0, 120, 90
STYLE WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_SETFONT
FONT 8, "Helv"
BEGIN
    LTEXT           "&Files:", -1, 4, 4, 60, 8
    LISTBOX         201, 4, 14, 90, 60, WS_VSCROLL | WS_TABSTOP
    DEFPUSHBUTTON   "OK", 1, 4, 76, 40, 12
END
)";

HINSTANCE Lists()
{
    // The array is static and the script has static storage too, so the bytes stay valid after
    // this function returns. The length leaves out the terminating NUL.
    static const platform::EmbeddedFile files[]
        = {{"lists.rc", reinterpret_cast<const unsigned char*>(ListScript), std::strlen(ListScript)}};
    return platform::RegisterModule({"/opt/test/lists", files});
}

// Turns each entry into its name, with " +" when selected and " *" when focused, so "beta.exe + *"
// is both. On the way it checks that every entry is a list item, that its parent is the list and
// that its index leads back to it, so each call also tests the links in both directions.
std::vector<std::string> EntriesOf(QAccessibleInterface* list)
{
    std::vector<std::string> entries;
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface* entry = list->child(i);
        entries.push_back(NameOf(entry) + (entry->state().selected ? " +" : "") + (entry->state().focused ? " *" : ""));
        EXPECT_EQ(entry->role(), QAccessible::ListItem);
        EXPECT_EQ(entry->parent(), list);
        EXPECT_EQ(list->indexOfChild(entry), i);
    }
    return entries;
}

TEST_F(Accessibility, AListBoxIsNamedByItsLabelAndReadsItsEntriesAndSelection)
{
    const HWND dialog = CreateDialog(Lists(), "LISTS", nullptr, &PlainDialog);
    ASSERT_NE(dialog, nullptr);
    const HWND files = GetDlgItem(dialog, 201);
    for (const char* entry : {"alpha.exe", "beta.exe", "gamma.exe"})
        SendMessage(files, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
    // The index counts from 0, so this selects beta.exe.
    SendMessage(files, LB_SETCURSEL, 1, 0);
    // Focus is put on the button first, so that the list can be read once without it: beta.exe is
    // then selected but not focused.
    SetFocus(GetDlgItem(dialog, IDOK));
    test::PumpMessages();

    QAccessibleInterface* root = InterfaceOf(dialog);
    QAccessibleInterface* list = Find(root, QAccessible::List, "Files:");
    ASSERT_NE(list, nullptr) << "the list is named by its label";
    QAccessibleInterface* label = Find(root, QAccessible::StaticText, "Files:");
    EXPECT_EQ(Related(list, QAccessible::Label), label);
    EXPECT_EQ(Related(label, QAccessible::Labelled), list);
    EXPECT_TRUE(list->state().focusable);
    EXPECT_FALSE(list->state().focused);
    EXPECT_EQ(EntriesOf(list), (std::vector<std::string>{"alpha.exe", "beta.exe +", "gamma.exe"}));

    // With the focus the list and its current entry are focused.
    SetFocus(files);
    EXPECT_TRUE(list->state().focused);
    EXPECT_EQ(EntriesOf(list), (std::vector<std::string>{"alpha.exe", "beta.exe + *", "gamma.exe"}));

    // An entry's object stays with its entry as others come and go; a removed entry's is deleted.
    const QAccessible::Id alpha = QAccessible::uniqueId(list->child(0));
    QAccessibleInterface* gamma = list->child(2);
    // Deleting alpha moves gamma from index 2 to 1, and the two insertions at the front move it to
    // 3. The selection goes along with beta.exe, from index 1 to 0 and then to 2, instead of
    // staying at a number.
    SendMessage(files, LB_DELETESTRING, 0, 0);
    SendMessage(files, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("delta.exe"));
    SendMessage(files, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("epsilon.exe"));
    EXPECT_EQ(EntriesOf(list), (std::vector<std::string>{"epsilon.exe", "delta.exe", "beta.exe + *", "gamma.exe"}));
    EXPECT_EQ(list->child(3), gamma);
    EXPECT_EQ(QAccessible::accessibleInterface(alpha), nullptr);
    SendMessage(files, LB_RESETCONTENT, 0, 0);
    EXPECT_EQ(list->childCount(), 0);
    EXPECT_FALSE(gamma->isValid());
    DestroyWindow(dialog);
}

TEST_F(Accessibility, DesktopObjectsArePushButtonsThatTakeTheFocus)
{
    const HWND owner = test::CreatePlainWindow(WS_POPUP);
    const HWND button = test::CreatePlainWindow(WS_POPUP | WS_VISIBLE | WS_DLGFRAME, RECT{10, 10, 52, 52}, owner);
    const HWND other = test::CreatePlainWindow(WS_POPUP | WS_VISIBLE, RECT{60, 10, 102, 52}, owner);
    // The name and the description are set by separate calls, and are read back below as two
    // separate texts of the same object.
    platform::SetDesktopName(button, "Editor");
    platform::SetDesktopName(other, "Terminal");
    platform::SetAccessibleDescription(button, "/usr/bin/editor --new");
    test::PumpMessages();

    QAccessibleInterface* object = InterfaceOf(button);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->role(), QAccessible::PushButton);
    EXPECT_EQ(NameOf(object), "Editor");
    EXPECT_EQ(object->text(QAccessible::Description).toStdString(), "/usr/bin/editor --new");
    EXPECT_TRUE(object->state().focusable);

    // The same interface is asked before and after the focus moves, so its state has to be worked
    // out at each call and not kept from the first.
    SetFocus(button);
    EXPECT_TRUE(object->state().focused);
    SetFocus(other);
    EXPECT_FALSE(object->state().focused);

    // A minimised window is a desktop icon: a push button named by its title.
    const HWND window = test::CreatePlainWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{100, 100, 300, 300});
    SetWindowText(window, "Manager");
    ShowWindow(window, SW_MINIMIZE);
    test::PumpMessages();
    // The interface is fetched again after minimising, because the role belongs to the window's
    // present state.
    EXPECT_EQ(InterfaceOf(window)->role(), QAccessible::PushButton);
    EXPECT_EQ(NameOf(InterfaceOf(window)), "Manager");
    // The owner comes last, as destroying an owner window also destroys the windows it owns, whose
    // handles would then no longer be valid here.
    for (HWND w : {window, other, button, owner})
        DestroyWindow(w);
}

// Lies in the range from WM_USER on that is left to a window class for its own messages.
constexpr UINT Probe = WM_USER + 9;
// Holds the checks to run while the message box is open. It is empty outside that test, and the
// window procedure tests for this before calling it.
std::function<void()> whileBoxOpen;

// Runs the stored checks when Probe arrives and still passes every message on to the default
// handling.
LRESULT ProbeProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == Probe && whileBoxOpen)
        whileBoxOpen();
    return DefWindowProc(window, message, wParam, lParam);
}

TEST_F(Accessibility, AMessageBoxIsAnAlertThatReadsItsTextAndButtons)
{
    WNDCLASS windowClass;
    windowClass.lpfnWndProc = &ProbeProcedure;
    windowClass.lpszClassName = "AccessibilityProbe";
    RegisterClass(&windowClass);
    const HWND owner = CreateWindow("AccessibilityProbe", "owner", WS_POPUP | WS_CAPTION | WS_VISIBLE, 20, 20, 200, 100,
        nullptr, nullptr, nullptr, nullptr);
    test::PumpMessages();

    std::vector<std::string> parts;
    QAccessible::Role role = QAccessible::NoRole;
    std::string name;
    // The checks refer to local variables of the test, so the function may be called only while
    // the test runs. The box is found as the active window, and the results are stored for
    // comparison after it has closed.
    whileBoxOpen = [&] {
        QAccessibleInterface* box = InterfaceOf(GetActiveWindow());
        ASSERT_NE(box, nullptr);
        role = box->role();
        name = NameOf(box);
        for (int i = 0; i < box->childCount(); ++i) {
            QAccessibleInterface* part = box->child(i);
            // Each part becomes its role number, its name and " *" when it has the focus, so that
            // one comparison covers the order, the kind and the focus of all parts.
            parts.push_back(std::to_string(part->role()) + " " + NameOf(part) + (part->state().focused ? " *" : ""));
            EXPECT_EQ(part->parent(), box);
            EXPECT_EQ(box->indexOfChild(part), i);
        }
        // The keys are only queued here and act once the checks are over, so the parts above are
        // read with the focus still on Yes. They are also what ends the box, for which MessageBox
        // then returns IDNO.
        test::QueueKeyPress(VK_TAB);
        test::QueueKeyPress(VK_ESCAPE);
    };
    // MessageBox does not return until the box is closed, so the checks have to run from inside
    // its message loop. A posted message waits in the queue until that loop delivers it, whereas a
    // sent one would be handled before the box existed.
    PostMessage(owner, Probe, 0, 0);
    EXPECT_EQ(MessageBox(owner, "The list has changed.\nSave it?", "Kelvane", MB_YESNO | MB_ICONQUESTION), IDNO);
    // Cleared before the local variables it refers to go out of scope.
    whileBoxOpen = nullptr;

    EXPECT_EQ(role, QAccessible::AlertMessage);
    EXPECT_EQ(name, "Kelvane");
    // The roles are written as numbers here too, since the parts were recorded that way.
    const std::string label = std::to_string(QAccessible::StaticText) + " ";
    const std::string button = std::to_string(QAccessible::PushButton) + " ";
    // The text is split at its line break into two labels, which come before the buttons. The list
    // is compared whole, so the question icon must not appear as a part of its own.
    EXPECT_EQ(parts,
        (std::vector<std::string>{label + "The list has changed.", label + "Save it?", button + "Yes *",
            button + "No"}));
    DestroyWindow(owner);
}

} // namespace
