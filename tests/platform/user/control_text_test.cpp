// Text in every script through the controls: what the program sets is shown as it is and read
// back byte for byte; what the user types arrives as UTF-8, one WM_CHAR per byte; limits count
// bytes, or characters where asked; bytes that are not UTF-8 survive as long as the user leaves
// them alone.

#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "launcher/resources/kelvane_resources.h"
#include "platform/base/values/controls.h"
#include "platform/base/values/messages.h"
#include "platform/base/values/window_styles.h"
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
#include "tests/support/plain_window.h"

namespace {

HINSTANCE Launcher() { return platform::RegisterModule({"/opt/test/kelvane", KelvaneResources()}); }

// One control of each kind in DIALOG_1: a combo box, a static, a button and an edit field.
constexpr int IdcProgram = 101;
constexpr int IdcIconFile = 107;
constexpr int IdcBrowse = 110;
constexpr int IdcWorkDir = 130;

// The text is kept as raw bytes, because the tests compare bytes; script only labels the case in a
// failure.
struct Sample {
    const char* script;
    std::string text;
};

// Titles and paths as a Linux user has them, and one from an older Latin-1 file.
const Sample samples[] = {
    {"Latin",
        "Caf\xC3\xA9 cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
        "e"},
    {"Greek", "\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1 \xCE\xB1\xCF\x81\xCF\x87\xCE\xB5\xCE\xAF\xCE\xBF"},
    {"Cyrillic",
        "/home/\xD0\xB0\xD0\xBD\xD1\x8F/\xD0\x9F\xD1\x80\xD0\xBE\xD0\xB3\xD1\x80\xD0\xB0\xD0\xBC\xD0\xBC\xD1\x8B/calc"},
    {"CJK",
        "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE3\x83\x97\xE3\x83\xAD\xE3\x82\xB0\xE3\x83\xA9\xE3\x83\xA0"},
    {"emoji", "\xF0\x9F\x9A\x80 Launch \xF0\x9F\x98\x80"},
    {"Latin-1", "Caf\xE9 \xC4rger"},
};

// The Latin-1 entry is recognised by its place, so it must stay at index 5 when samples are added.
// Decoding it as UTF-8 would put replacement characters where E9 and C4 stand, while the controls
// are expected to show é and Ä.
QString Shown(const std::string& text)
{
    // How the text should look: UTF-8 decoded, a Latin-1 byte as its character.
    return text == samples[5].text ? QStringLiteral(u"Café Ärger") : QString::fromUtf8(text);
}

// Searches all descendants, so asking for a QLineEdit also finds the one inside an editable combo
// box. The result is null if the window has no record or surface, or no such widget below it.
template <class Widget> Widget* HostWidgetOf(HWND window)
{
    const auto* record = platform::FindWindowRecord(window);
    return record && record->surface ? record->surface->widget()->findChild<Widget*>() : nullptr;
}

// A key press as the desktop delivers it: to the toolkit widget, with the text it types.
void PressOnHost(QWidget* widget, const QString& text)
{
    // The key code is 0, so the text alone tells the receiver what was typed, whatever the script.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

void TypeOnHost(QWidget* widget, const std::string& utf8)
{
    const QString text = QString::fromUtf8(utf8);
    for (qsizetype at = 0; at < text.size(); ++at) {
        // QString holds UTF-16, where a character such as an emoji takes two units. Both halves
        // must go in one key press, since half a pair is no character; the extra step below then
        // skips the second half.
        const bool pair = text.at(at).isHighSurrogate() && at + 1 < text.size();
        PressOnHost(widget, text.mid(at, pair ? 2 : 1));
        at += pair ? 1 : 0;
    }
    test::PumpMessages();
}

BOOL AnyDialog(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

class ControlText : public testing::Test {
protected:
    void SetUp() override
    {
        platform::SetScreenSizeForTesting(1024, 768);
        platform::ResetMessageQueue();
        dialog = CreateDialog(Launcher(), "DIALOG_1", nullptr, &AnyDialog);
        ASSERT_NE(dialog, nullptr);
        test::PumpMessages();
    }
    void TearDown() override { DestroyWindow(dialog); }

    HWND Field(int id) const { return GetDlgItem(dialog, id); }
    std::string Text(HWND window) const
    {
        // Longer texts would be cut to 511 bytes; the longest one read here is 22 emoji, 88 bytes.
        char text[512];
        GetWindowText(window, text, sizeof text);
        return text;
    }
    std::string Text(int id) const { return Text(Field(id)); }

    HWND dialog = nullptr;
};

TEST_F(ControlText, EveryControlShowsTheTextAsItIsAndGivesItBackByteForByte)
{
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.script);
        const std::string& text = sample.text;
        const QString shown = Shown(text);

        SetDlgItemText(dialog, IdcWorkDir, text.c_str());
        EXPECT_EQ(Text(IdcWorkDir), text) << "edit";
        // The Latin sample shows the difference: 17 characters, four of them with an accent taking
        // two bytes, make 21.
        EXPECT_EQ(GetWindowTextLength(Field(IdcWorkDir)), static_cast<int>(text.size())) << "lengths are bytes";
        EXPECT_EQ(HostWidgetOf<QLineEdit>(Field(IdcWorkDir))->text(), shown);

        // Emptied for each sample, so that "other" is entry 0 and the sample entry 1 every time
        // round.
        SendDlgItemMessage(dialog, IdcProgram, CB_RESETCONTENT, 0, 0);
        SendDlgItemMessage(dialog, IdcProgram, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("other"));
        SendDlgItemMessage(dialog, IdcProgram, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        char item[512] = "";
        SendDlgItemMessage(dialog, IdcProgram, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(item));
        EXPECT_EQ(std::string(item), text) << "combo box list";
        auto* combo = HostWidgetOf<QComboBox>(Field(IdcProgram));
        EXPECT_EQ(combo->itemText(1), shown);
        SendDlgItemMessage(dialog, IdcProgram, CB_SETCURSEL, 1, 0);
        EXPECT_EQ(Text(IdcProgram), text) << "combo box edit field, selected by the program";
        // Goes back to entry 0 first, because Qt signals a change of index only when it differs
        // from the current one; otherwise the user's choice below would be no event at all.
        SendDlgItemMessage(dialog, IdcProgram, CB_SETCURSEL, 0, 0);
        combo->setCurrentIndex(1); // as the user's choice in the list
        EXPECT_EQ(Text(IdcProgram), text) << "combo box edit field, chosen by the user";
        SetDlgItemText(dialog, IdcProgram, text.c_str());
        EXPECT_EQ(Text(IdcProgram), text) << "combo box edit field, set by the program";
        EXPECT_EQ(combo->lineEdit()->text(), shown);

        SetDlgItemText(dialog, IdcIconFile, text.c_str());
        EXPECT_EQ(Text(IdcIconFile), text) << "static";

        SetDlgItemText(dialog, IdcBrowse, text.c_str());
        EXPECT_EQ(Text(IdcBrowse), text) << "button";
        EXPECT_EQ(HostWidgetOf<QAbstractButton>(Field(IdcBrowse))->text(), shown);

        SetWindowText(dialog, text.c_str());
        EXPECT_EQ(Text(dialog), text) << "caption";
        EXPECT_EQ(platform::FindWindowRecord(dialog)->surface->widget()->windowTitle(), shown);
    }
}

TEST_F(ControlText, TypedTextInEveryScriptArrivesAsUtf8)
{
    SetFocus(Field(IdcWorkDir));
    auto* editor = HostWidgetOf<QLineEdit>(Field(IdcWorkDir));
    for (const Sample& sample : samples) {
        // TypeOnHost decodes its argument as UTF-8, so these lone bytes could not reach the editor
        // as characters.
        if (std::string(sample.script) == "Latin-1")
            continue; // nobody types bytes
        SetDlgItemText(dialog, IdcWorkDir, "");
        TypeOnHost(editor, sample.text);
        EXPECT_EQ(Text(IdcWorkDir), sample.text) << sample.script;
    }
}

TEST_F(ControlText, ACharacterLimitCountsCharacters)
{
    // The Working Directory field scrolls, so only the limit stops typing.
    SendMessage(Field(IdcWorkDir), EM_LIMITCHARACTERS, 22, 0);
    SetFocus(Field(IdcWorkDir));
    std::string cjk;
    // The two characters alternate, so that one lost or swapped along the way would show in the
    // comparison. The 23rd is the one the limit has to refuse.
    for (int i = 0; i < 23; ++i)
        cjk += i % 2 ? "\xE6\x9C\xAC" : "\xE6\x97\xA5"; // 日本日本...
    TypeOnHost(HostWidgetOf<QLineEdit>(Field(IdcWorkDir)), cjk);
    EXPECT_EQ(Text(IdcWorkDir), cjk.substr(0, 22 * 3)) << "22 characters, 66 bytes";

    SetDlgItemText(dialog, IdcWorkDir, "");
    std::string emoji;
    for (int i = 0; i < 23; ++i)
        emoji += "\xF0\x9F\x98\x80";
    // Each emoji is one character but two UTF-16 units and four bytes. A limit counted in units
    // would stop after 11 of them; here 22 must get in.
    TypeOnHost(HostWidgetOf<QLineEdit>(Field(IdcWorkDir)), emoji);
    EXPECT_EQ(Text(IdcWorkDir), emoji.substr(0, 22 * 4)) << "a character outside the basic plane counts once";
}

TEST_F(ControlText, AByteLimitRefusesTheCharacterThatWouldPassItHoweverItComes)
{
    // Both fields scroll, so only the limit stops the text: 9 bytes, and a Cyrillic letter takes 2.
    const std::string cyrillic = "\xD0\xB0\xD0\xB1\xD0\xB2\xD0\xB3\xD0\xB4\xD0\xB5"; // абвгде
    // Four letters take 8 bytes. A fifth would make 10, above the limit of 9, so it must be
    // refused whole and not split; the x typed afterwards fills the ninth byte.
    const std::string fits = cyrillic.substr(0, 8);
    SendMessage(Field(IdcWorkDir), EM_LIMITTEXT, 9, 0);
    SendDlgItemMessage(dialog, IdcProgram, CB_LIMITTEXT, 9, 0);
    struct Way {
        const char* name;
        void (*enter)(QLineEdit* editor, const std::string& text);
    };
    const Way ways[] = {
        {"typed", [](QLineEdit* editor, const std::string& text) { TypeOnHost(editor, text); }},
        {"pasted",
            [](QLineEdit* editor, const std::string& text) {
                // Pasting offers all six letters at once, so the control has to cut the text at a
                // character boundary and not just refuse single keys.
                QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
                QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
                QApplication::sendEvent(editor, &paste);
                test::PumpMessages();
            }},
        {"from the input method",
            [](QLineEdit* editor, const std::string& text) {
                // An input method commits its text without any key press, so a limit enforced on
                // keys alone would miss it.
                QInputMethodEvent commit;
                commit.setCommitString(QString::fromUtf8(text));
                QApplication::sendEvent(editor, &commit);
            }},
    };
    // The edit field got its limit through EM_LIMITTEXT and the combo box through CB_LIMITTEXT;
    // both must behave alike.
    for (const int id : {IdcWorkDir, IdcProgram}) {
        auto* editor = HostWidgetOf<QLineEdit>(Field(id));
        ASSERT_NE(editor, nullptr);
        for (const Way& way : ways) {
            // Without emptying the field, the 9 bytes left by the previous way would leave no room
            // for the next.
            SetDlgItemText(dialog, id, "");
            SetFocus(Field(id));
            way.enter(editor, cyrillic);
            EXPECT_EQ(Text(id), fits) << way.name << " into field " << id;
            way.enter(editor, "x");
            EXPECT_EQ(Text(id), fits + "x") << way.name << " into field " << id << ": one byte still fits";
        }
    }
}

TEST_F(ControlText, LatinOneBytesSurviveUntilTheUserEditsThem)
{
    const std::string latin1 = "Caf\xE9";
    SetDlgItemText(dialog, IdcWorkDir, latin1.c_str());
    SetFocus(Field(IdcWorkDir));
    // Positions are bytes, and the lone E9 is one byte, so 4 puts the caret at the end.
    SendMessage(Field(IdcWorkDir), EM_SETSEL, 0, MAKELPARAM(4, 4));
    TypeOnHost(HostWidgetOf<QLineEdit>(Field(IdcWorkDir)), "s");
    // The one typed letter changes the stored form of the whole text: E9 becomes C3 A9, and the
    // field now holds six bytes for five characters.
    EXPECT_EQ(Text(IdcWorkDir), "Caf\xC3\xA9s") << "an edited text is UTF-8 throughout";
}

TEST_F(ControlText, SelectionPositionsAreBytes)
{
    // The literal is split because a hex escape takes in every hex digit that follows: an A or B
    // written straight after one would become part of it.
    SetDlgItemText(dialog, IdcWorkDir,
        "\xCE\xA9\xCE\xBC"
        "A\xF0\x9F\x98\x80"
        "B"); // ΩμA😀B
    // By bytes, Ω starts at 0, μ at 2, A at 4, the emoji at 5 and B at 9, so 2 to 9 selects μ, A
    // and the emoji. In the toolkit's UTF-16 units the same selection runs from 1 to 5.
    SendMessage(Field(IdcWorkDir), EM_SETSEL, 0, MAKELPARAM(2, 9));
    EXPECT_EQ(HostWidgetOf<QLineEdit>(Field(IdcWorkDir))->selectedText(),
        QString::fromUtf8("\xCE\xBC"
                          "A\xF0\x9F\x98\x80"));
    EXPECT_EQ(static_cast<DWORD>(SendMessage(Field(IdcWorkDir), EM_GETSEL, 0, 0)), static_cast<DWORD>(MAKELONG(2, 9)));
    SetFocus(Field(IdcWorkDir));
    TypeOnHost(HostWidgetOf<QLineEdit>(Field(IdcWorkDir)), "x");
    EXPECT_EQ(Text(IdcWorkDir),
        "\xCE\xA9x"
        "B");
    // The x replaced the selection, and the caret stands behind it: two bytes of Ω and one of x
    // make 3, with both ends equal as nothing is selected.
    EXPECT_EQ(static_cast<DWORD>(SendMessage(Field(IdcWorkDir), EM_GETSEL, 0, 0)), static_cast<DWORD>(MAKELONG(3, 3)));
}

// Records the WM_CHAR messages a plain window receives.
std::vector<unsigned> characters;

LRESULT RecordCharacters(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CHAR)
        characters.push_back(static_cast<unsigned>(wParam));
    return DefWindowProc(window, message, wParam, lParam);
}

TEST_F(ControlText, AProgramWindowGetsACharacterAsItsUtf8BytesOneWmCharEach)
{
    const HWND window = test::CreatePlainWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    // This replaces the window's procedure outright; RecordCharacters passes everything on to
    // DefWindowProc and not to the former one.
    SetWindowLongPtr(window, GWL_WNDPROC, reinterpret_cast<std::intptr_t>(&RecordCharacters));
    SetFocus(window);
    characters.clear();
    // One key press carries all four characters, of one, two, three and four bytes, so ten WM_CHAR
    // messages must follow in order. It goes to the window's own widget, as there is no control
    // inside to look for.
    PressOnHost(platform::FindWindowRecord(window)->surface->widget(),
        QString::fromUtf8("a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80"));
    test::PumpMessages();
    EXPECT_EQ(characters, (std::vector<unsigned>{'a', 0xC3, 0xA9, 0xE6, 0x97, 0xA5, 0xF0, 0x9F, 0x98, 0x80}));
    DestroyWindow(window);
}

TEST_F(ControlText, WmCharBytesReachAControlAsWholeCharacters)
{
    SetFocus(Field(IdcWorkDir));
    SetDlgItemText(dialog, IdcWorkDir, "");
    // A program that sends a character's bytes itself, and one lone Latin-1 byte among them.
    for (const unsigned byte : {0xCEu, 0xA9u, unsigned('-'), 0xE9u, unsigned('t'), 0xE6u, 0x97u, 0xA5u})
        SendMessage(Field(IdcWorkDir), WM_CHAR, byte, 0);
    // The control must hold a character's first bytes until the rest arrive. CE A9 gives Ω; E9
    // could begin a three-byte character, but the t after it cannot continue one, so E9 counts as
    // Latin-1 é and the t is kept; E6 97 A5 gives 日.
    EXPECT_EQ(HostWidgetOf<QLineEdit>(Field(IdcWorkDir))->text(), QString::fromUtf8("\xCE\xA9-\xC3\xA9t\xE6\x97\xA5"));
}

} // namespace
