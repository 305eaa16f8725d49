// The resource-script parser: the default styles each statement implies, the preprocessor
// lines it understands, and the faults it reports with their file and line.

#include "platform/resources/resource_script_parser.h"

#include <map>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "platform/base/values/controls.h"
#include "platform/base/values/window_styles.h"
#include "platform/resources/resource_key.h"

namespace {

using platform::ResourceScript;
using platform::ScriptError;

// The parse of a script that may name the given other files.
std::variant<ResourceScript, ScriptError> Parse(const std::string& text, std::map<std::string, std::string> files = {})
{
    // Lets scripts name app.ico without supplying it. emplace leaves an entry of that name alone
    // if the caller passed one.
    files.emplace("app.ico", "");
    return platform::ParseResourceScript("test.rc", text,
        [files](std::string_view name) -> std::optional<std::string_view> {
            // The lambda holds its own copy of the map, and the views it returns point into that
            // copy, so they last as long as the lambda does.
            const auto found = files.find(std::string(name));
            // A missing file gives nullopt, which is different from an empty file: app.ico has no
            // content and still counts as found.
            return found == files.end() ? std::nullopt : std::optional<std::string_view>(found->second);
        });
}

ResourceScript ParseOk(const std::string& text, std::map<std::string, std::string> files = {})
{
    auto result = Parse(text, std::move(files));
    // ADD_FAILURE records the fault without stopping, and the empty script returned below lets the
    // caller's own checks fail in an orderly way.
    if (const auto* error = std::get_if<ScriptError>(&result))
        ADD_FAILURE() << error->file << ":" << error->line << ": " << error->message;
    return std::holds_alternative<ResourceScript>(result) ? std::get<ResourceScript>(result) : ResourceScript{};
}

// The reference points into the script passed in, so callers must keep that script in a variable
// while they use the dialog; a temporary would be gone by the next statement.
const platform::DialogTemplate& OnlyDialog(const ResourceScript& script)
{
    // Static, because a reference to it is returned when the script does not hold exactly one
    // dialog.
    static const platform::DialogTemplate none;
    return script.dialogs.size() == 1 ? script.dialogs.begin()->second : none;
}

struct ControlCase {
    const char* statement;
    const char* className;
    DWORD style;
};

TEST(ResourceScriptParser, EachControlStatementGivesItsStandardClassAndDefaultStyles)
{
    // Styles in a statement are added to its defaults, and NOT takes a default away: LTEXT with
    // NOT WS_GROUP | SS_NOPREFIX loses WS_GROUP and gains SS_NOPREFIX. A combo box type replaces
    // the default one, since CBS_SIMPLE (1) joined with CBS_DROPDOWN (2) would give 3, which is
    // CBS_DROPDOWNLIST. CONTROL starts from WS_CHILD | WS_VISIBLE alone, so its button has no
    // WS_TABSTOP. Standard class names come out in capitals whatever their spelling, while MyClass
    // is kept as written.
    const ControlCase cases[] = {
        {R"(LTEXT "a", 1, 0, 0, 10, 8)", "STATIC", WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
        {R"(RTEXT "a", 1, 0, 0, 10, 8)", "STATIC", WS_CHILD | WS_VISIBLE | WS_GROUP | SS_RIGHT},
        {R"(CTEXT "a", 1, 0, 0, 10, 8)", "STATIC", WS_CHILD | WS_VISIBLE | WS_GROUP | SS_CENTER},
        {R"(LTEXT "a", 1, 0, 0, 10, 8, NOT WS_GROUP | SS_NOPREFIX)", "STATIC", WS_CHILD | WS_VISIBLE | SS_NOPREFIX},
        {R"(PUSHBUTTON "a", 1, 0, 0, 10, 8)", "BUTTON", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
        {R"(DEFPUSHBUTTON "a", 1, 0, 0, 10, 8)", "BUTTON", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
        {R"(PUSHBUTTON "a", 1, 0, 0, 10, 8, NOT WS_TABSTOP | WS_DISABLED)", "BUTTON",
            WS_CHILD | WS_VISIBLE | WS_DISABLED},
        {R"(AUTOCHECKBOX "a", 1, 0, 0, 10, 8)", "BUTTON", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX},
        {"EDITTEXT 1, 0, 0, 10, 8", "EDIT", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_LEFT},
        {"COMBOBOX 1, 0, 0, 10, 8", "COMBOBOX", WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_SIMPLE},
        {"COMBOBOX 1, 0, 0, 10, 8, CBS_DROPDOWN | CBS_SORT", "COMBOBOX",
            WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWN | CBS_SORT},
        {"LISTBOX 1, 0, 0, 10, 8", "LISTBOX", WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_NOTIFY},
        {"LISTBOX 1, 0, 0, 10, 8, LBS_SORT | LBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP", "LISTBOX",
            WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_NOTIFY | LBS_SORT | LBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP},
        {"ICON ICON_1, 1, 0, 0", "STATIC", WS_CHILD | WS_VISIBLE | SS_ICON},
        {R"(CONTROL "a", 1, "button", BS_AUTOCHECKBOX, 0, 0, 10, 8)", "BUTTON",
            WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX},
        {R"(CONTROL "a", 1, "Listbox", 0x00A00001L, 0, 0, 10, 8)", "LISTBOX", WS_CHILD | WS_VISIBLE | 0x00A00001},
        {R"(CONTROL "a", 1, MyClass, 7, 0, 0, 10, 8)", "MyClass", WS_CHILD | WS_VISIBLE | 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        // Each statement is wrapped in a minimal dialog, so exactly one item must result.
        const auto script = ParseOk(std::string("D DIALOG 0, 0, 10, 10\nBEGIN\n") + c.statement + "\nEND\n");
        const auto& items = OnlyDialog(script).items;
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].className, c.className);
        EXPECT_EQ(items[0].style, c.style) << std::hex << items[0].style;
        EXPECT_EQ(items[0].id, 1);
    }
}

TEST(ResourceScriptParser, DialogStyleDefaultsAndTheStylesCaptionAndFontImply)
{
    // With no STYLE line the dialog gets a default set of styles.
    const auto plain = ParseOk("D DIALOG 1, 2, 3, 4\nBEGIN\nEND\n");
    EXPECT_EQ(OnlyDialog(plain).style, WS_POPUP | WS_BORDER | WS_SYSMENU);

    // STYLE replaces the defaults, so WS_SYSMENU disappears, while CAPTION and FONT still add
    // WS_CAPTION and DS_SETFONT. In this raw string the doubled quotes and the \t reach the parser
    // unchanged, and it must turn them into one quote and a tab. DISCARDABLE is accepted without
    // effect on the values checked, and braces stand for BEGIN and END.
    const auto dressed = ParseOk(R"(D DIALOG DISCARDABLE 1, 2, 3, 4
STYLE WS_POPUP | DS_MODALFRAME
CAPTION "Say ""hi""\tnow"
FONT 10, "Helv"
CLASS "MyDialog"
{
}
)");
    const auto& dialog = OnlyDialog(dressed);
    EXPECT_EQ(dialog.style, WS_POPUP | DS_MODALFRAME | WS_CAPTION | DS_SETFONT);
    EXPECT_EQ(dialog.caption, "Say \"hi\"\tnow");
    EXPECT_EQ(dialog.pointSize, 10);
    EXPECT_EQ(dialog.faceName, "Helv");
    EXPECT_EQ(dialog.className, "MyDialog");
    EXPECT_EQ(dialog.x, 1);
    EXPECT_EQ(dialog.cy, 4);
}

TEST(ResourceScriptParser, DefinesFromAnIncludedHeaderNameIdentifiersAndResources)
{
    // windows.h is not among the supplied files, yet the parse must succeed, whereas ids.h is read
    // through the lookup. MY_STYLE expands to two terms, WS_DISABLED | 1, and the 1 turns the
    // plain push button into BS_DEFPUSHBUTTON.
    const auto script = ParseOk(R"(#include <windows.h>
#include "ids.h"
/* A comment
   over two lines */
IDD_MAIN DIALOG 0, 0, 10, 10
BEGIN
    PUSHBUTTON "Go", IDC_GO, 0, 0, 10, 8, MY_STYLE // trailing comment
    LTEXT "Label", IDC_STATIC, 0, 10, 10, 8
END
MainIcon ICON "app.ico"
)",
        {{"ids.h",
            "#define IDD_MAIN 7\n#define IDC_GO 0x65\n#define IDC_STATIC -1\n#define MY_STYLE WS_DISABLED | 1\n"}});
    // IDD_MAIN is defined as 7, so the dialog is filed under the number and not the name. The
    // count is asserted first because at() throws for a missing key.
    ASSERT_EQ(script.dialogs.count(platform::ResourceKey(WORD{7})), 1u);
    const auto& items = script.dialogs.at(platform::ResourceKey(WORD{7})).items;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].id, 0x65);
    EXPECT_EQ(items[0].style, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_DISABLED | BS_DEFPUSHBUTTON);
    EXPECT_EQ(items[1].id, -1);
    // MainIcon has no define and stays a name, which is found here in lower case because keys
    // ignore case.
    EXPECT_EQ(script.iconFiles.at(platform::ResourceKey("mainicon")), "app.ico");
}

// The message may be just a part of the reported text; file and line must match exactly.
struct ErrorCase {
    const char* script;
    int line;
    const char* message;
};

TEST(ResourceScriptParser, FaultsAreReportedWithTheirLine)
{
    const ErrorCase cases[] = {
        {"D DIALOG 0, 0, 10, 10\nSTYLE WS_POPUP | WS_NOSUCH\nBEGIN\nEND\n", 2, "unknown style 'WS_NOSUCH'"},
        {"D DIALOG 0, 0, 10 10\nBEGIN\nEND\n", 1, "expected ','"},
        {"D DIALOG 0, 0, 10, 10\nCAPTION \"open\nBEGIN\nEND\n", 2, "unterminated string"},
        {"D DIALOG 0, 0, 10, 10\nBEGIN\n  LISTVIEW 1, 0, 0, 1, 1\nEND\n", 3, "unknown control statement 'LISTVIEW'"},
        {"D DIALOG 0, 0, 10, 10\nBEGIN\n  EDITTEXT 1, 0, 0, 1, 1\n", 4, "missing END"},
        {"D DIALOG 0, 0, 10, 10\nMENU M\nBEGIN\nEND\n", 2, "unsupported dialog statement 'MENU'"},
        {"D DIALOG 0, 0, 10, 10\nBEGIN\n LTEXT \"a\", 1, 0, 0, 1, 1, 5, 6\nEND\n", 3, "unknown control statement ','"},
        {"\n\nI ICON missing.ico\n", 3, "cannot find icon file 'missing.ico'"},
        {"#include \"nowhere.h\"\n", 1, "cannot find include file 'nowhere.h'"},
        {"#if 1\n", 1, "unsupported directive #if"},
        {"M MENU\nBEGIN\nEND\n", 1, "unsupported resource type 'MENU' for M"},
        {"D DIALOG 0, 0, 1, 1\nBEGIN\nEND\n\nd DIALOG 0, 0, 1, 1\nBEGIN\nEND\n", 5, "DIALOG d is defined twice"},
        {"/* never closed\n\n", 1, "unterminated comment"},
        {"D DIALOG 0, 0, 1, 70000\nBEGIN\nEND\n", 1, "number 70000 is out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // Calls Parse directly, since ParseOk would count the expected fault as a test failure.
        const auto result = Parse(c.script);
        ASSERT_TRUE(std::holds_alternative<ScriptError>(result));
        const auto& error = std::get<ScriptError>(result);
        EXPECT_EQ(error.file, "test.rc");
        EXPECT_EQ(error.line, c.line);
        EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
    }
}

TEST(ResourceScriptParser, FaultInAnIncludedFileNamesThatFile)
{
    // The fault is the define without a value, and its line is counted from the start of ids.h,
    // not from the including script.
    const auto result = Parse("#include \"ids.h\"\n", {{"ids.h", "#define A 1\n#define B\n"}});
    ASSERT_TRUE(std::holds_alternative<ScriptError>(result));
    EXPECT_EQ(std::get<ScriptError>(result).file, "ids.h");
    EXPECT_EQ(std::get<ScriptError>(result).line, 2);

    // A header that includes itself must end in an error naming that header instead of recursing
    // without end.
    const auto cycle = Parse("#include \"a.h\"\n", {{"a.h", "#include \"a.h\"\n"}});
    ASSERT_TRUE(std::holds_alternative<ScriptError>(cycle));
    EXPECT_EQ(std::get<ScriptError>(cycle).file, "a.h");
}

} // namespace
