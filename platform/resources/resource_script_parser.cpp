/*
 * Turns the tokens of one script into a ResourceScript by recursive descent, with a method for
 * each construct. run() reads resources until the End token; each goes by its type to icon() or
 * dialog(), and dialog() calls dialogStatements() and then controls(). The methods share the
 * stream's position, so each must take exactly the tokens of its construct and leave the next one
 * for its caller. The first fault is thrown as a ScriptError and becomes the return value in
 * ParseResourceScript, so a partly filled script never gets out.
 */
#include "platform/resources/resource_script_parser.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/text.h"
#include "platform/base/values/window_styles.h"
#include "platform/resources/control_statement.h"
#include "platform/resources/resource_key.h"
#include "platform/resources/script_token_stream.h"

namespace platform {
namespace {

// A style expression: the bits it names, and the bits named after NOT, which it clears from
// the statement's defaults.
struct StyleBits {
    DWORD set = 0;
    DWORD cleared = 0;

    // Clearing comes last, so a bit both set and named after NOT ends up clear. With defaults
    // WS_CHILD | WS_VISIBLE and the expression NOT WS_VISIBLE, only WS_CHILD is left.
    DWORD appliedTo(DWORD defaults) const { return (defaults | set) & ~cleared; }
};

// Memory options of 16-bit resource statements; they mean nothing here.
constexpr std::array<std::string_view, 7> memoryOptions{"DISCARDABLE", "MOVEABLE", "PRELOAD", "LOADONCALL", "FIXED",
    "PURE", "IMPURE"};

constexpr std::array<std::string_view, 6> standardClasses{"BUTTON", "EDIT", "STATIC", "COMBOBOX", "LISTBOX",
    "SCROLLBAR"};

// Used only when a dialog has no STYLE statement; one that is given replaces it entirely.
constexpr DWORD defaultDialogStyle = WS_POPUP | WS_BORDER | WS_SYSMENU;

std::string Describe(const ScriptToken& token)
{
    return token.kind == TokenKind::End ? "the end of the file" : "'" + token.text + "'";
}

bool IsKeyword(const ScriptToken& token, std::string_view keyword)
{
    return token.kind == TokenKind::Word && EqualsIgnoringCase(token.text, keyword);
}

bool IsSymbol(const ScriptToken& token, std::string_view symbol)
{
    return token.kind == TokenKind::Symbol && token.text == symbol;
}

class ScriptParser {
public:
    ScriptParser(std::string_view fileName, std::string_view text, const ScriptFileLookup& findFile)
        : tokens_(fileName, text, findFile)
    {
    }

    ResourceScript run()
    {
        while (tokens_.peek().kind != TokenKind::End)
            resource();
        return std::move(script_);
    }

private:
    void resource()
    {
        const ScriptToken name = tokens_.take();
        if (name.kind != TokenKind::Word)
            tokens_.fail(name, "expected a resource name, found " + Describe(name));
        const std::string key = resourceKey(name);
        const ScriptToken type = tokens_.take();
        skipMemoryOptions();
        if (IsKeyword(type, "ICON"))
            icon(key, name);
        else if (IsKeyword(type, "DIALOG"))
            dialog(key, name);
        else
            tokens_.fail(type, "unsupported resource type " + Describe(type) + " for " + name.text);
    }

    // A name that is a number or a #defined number names the resource by that identifier.
    std::string resourceKey(const ScriptToken& name) const
    {
        // With #define IDD_ABOUT 101, both IDD_ABOUT and 101 give "#101", the key that a lookup by
        // MAKEINTRESOURCE(101) builds. A name without a number value stays text.
        const auto value = tokens_.numberValue(name);
        if (value && *value <= 0xFFFF)
            return ResourceKey(static_cast<WORD>(*value));
        // A negative value is refused here too, since it is held as a large unsigned one: -1 is
        // 0xFFFFFFFF.
        if (value)
            tokens_.fail(name, "resource identifier " + name.text + " is out of range");
        return ResourceKey(std::string_view(name.text));
    }

    void skipMemoryOptions()
    {
        while (std::any_of(memoryOptions.begin(), memoryOptions.end(),
            [&](std::string_view option) { return IsKeyword(tokens_.peek(), option); }))
            tokens_.take();
    }

    void icon(const std::string& key, const ScriptToken& name)
    {
        const ScriptToken file = tokens_.take();
        if (file.kind != TokenKind::Word && file.kind != TokenKind::String)
            tokens_.fail(file, "expected the icon file of " + name.text + ", found " + Describe(file));
        // Checking during the parse reports a missing file with its line, and
        // LoadIconResourceImage relies on it when it uses the file.
        if (!tokens_.findFile()(file.text))
            tokens_.fail(file, "cannot find icon file '" + file.text + "'");
        // emplace leaves an existing entry alone and reports false, which is how a name repeated
        // within one script shows. Keys are in upper case, so App and APP clash.
        if (!script_.iconFiles.emplace(key, file.text).second)
            tokens_.fail(name, "ICON " + name.text + " is defined twice");
    }

    void dialog(const std::string& key, const ScriptToken& name)
    {
        DialogTemplate dialog;
        dialog.x = number();
        comma();
        dialog.y = number();
        comma();
        dialog.cx = number();
        comma();
        dialog.cy = number();
        // dialogStatements() stops in front of BEGIN or '{' and controls() takes it, so the two
        // calls must stay in this order.
        dialog.style = dialogStatements(dialog);
        controls(dialog);
        if (!script_.dialogs.emplace(key, std::move(dialog)).second)
            tokens_.fail(name, "DIALOG " + name.text + " is defined twice");
    }

    // Reads STYLE, CAPTION, FONT and CLASS up to the dialog's BEGIN and returns its style.
    DWORD dialogStatements(DialogTemplate& dialog)
    {
        std::optional<StyleBits> style;
        DWORD implied = 0;
        for (;;) {
            const ScriptToken& next = tokens_.peek();
            if (IsKeyword(next, "BEGIN") || IsSymbol(next, "{"))
                break;
            if (next.kind == TokenKind::End)
                tokens_.fail(next, "missing BEGIN");
            const ScriptToken statement = tokens_.take();
            if (IsKeyword(statement, "STYLE")) {
                style = styleExpression();
            } else if (IsKeyword(statement, "CAPTION")) {
                dialog.caption = text();
                implied |= WS_CAPTION;
            } else if (IsKeyword(statement, "FONT")) {
                dialog.pointSize = number();
                comma();
                dialog.faceName = text();
                implied |= DS_SETFONT;
            } else if (IsKeyword(statement, "CLASS")) {
                dialog.className = textOrName("the class name");
            } else {
                tokens_.fail(statement, "unsupported dialog statement '" + statement.text + "'");
            }
        }
        // A given STYLE starts from nothing, so NOT matters there only for bits the same
        // expression sets. The bits implied by CAPTION and FONT are added last, out of reach of
        // NOT: STYLE WS_POPUP with a CAPTION gives WS_POPUP | WS_CAPTION.
        return (style ? style->appliedTo(0) : defaultDialogStyle) | implied;
    }

    void controls(DialogTemplate& dialog)
    {
        const ScriptToken begin = tokens_.take();
        // The closing mark must match the opening one: END does not close a list begun with '{',
        // nor does '}' close one begun with BEGIN.
        const bool braces = IsSymbol(begin, "{");
        for (;;) {
            const ScriptToken keyword = tokens_.take();
            if (braces ? IsSymbol(keyword, "}") : IsKeyword(keyword, "END"))
                return;
            if (keyword.kind == TokenKind::End)
                tokens_.fail(keyword, braces ? "missing '}'" : "missing END");
            const ControlStatement* statement
                = keyword.kind == TokenKind::Word ? FindControlStatement(keyword.text) : nullptr;
            if (!statement)
                tokens_.fail(keyword, "unknown control statement " + Describe(keyword));
            dialog.items.push_back(control(*statement));
        }
    }

    DialogItemTemplate control(const ControlStatement& statement)
    {
        DialogItemTemplate item;
        item.className = statement.className;
        std::optional<StyleBits> style;
        switch (statement.form) {
        case ControlForm::Generic:
            // This form puts class and style before the rectangle, and the style is required. The
            // class read here replaces the one from the statement.
            item.text = textOrName("the control's text");
            comma();
            item.id = number();
            comma();
            item.className = controlClass();
            comma();
            style = styleExpression();
            comma();
            rectangle(item);
            break;
        case ControlForm::WithText:
            item.text = text();
            comma();
            [[fallthrough]];
        case ControlForm::NoText:
            item.id = number();
            comma();
            rectangle(item);
            style = optionalStyle();
            break;
        case ControlForm::Icon:
            item.text = textOrName("the icon's name");
            comma();
            item.id = number();
            comma();
            item.x = number();
            comma();
            item.y = number();
            // The size may be left out, but a comma after y commits to both cx and cy, and a style
            // can follow only these. Without that comma cx and cy keep the values
            // DialogItemTemplate starts with.
            if (optionalComma()) {
                item.cx = number();
                comma();
                item.cy = number();
                style = optionalStyle();
            }
            break;
        }
        const StyleBits given = style.value_or(StyleBits{});
        // The type is a field holding one value, not a set of flags, so the default has to give
        // way instead of being joined in. With a mask of 0xF, a default of 1 and a given style of
        // 2, the type is 2, not 3; with no style given it is 1.
        const DWORD type = (given.set & statement.typeMask) ? 0 : statement.defaultType;
        item.style = given.appliedTo(WS_CHILD | WS_VISIBLE | statement.style | type);
        return item;
    }

    void rectangle(DialogItemTemplate& item)
    {
        item.x = number();
        comma();
        item.y = number();
        comma();
        item.cx = number();
        comma();
        item.cy = number();
    }

    std::optional<StyleBits> optionalStyle()
    {
        if (!optionalComma())
            return std::nullopt;
        return styleExpression();
    }

    // Names and numbers joined by '|'; a term after NOT is cleared instead of set.
    StyleBits styleExpression()
    {
        StyleBits bits;
        for (;;) {
            // NOT covers only the term right after it: in WS_BORDER | NOT WS_VISIBLE | WS_TABSTOP
            // the first and last are set.
            const bool negated = IsKeyword(tokens_.peek(), "NOT");
            if (negated)
                tokens_.take();
            const ScriptToken term = tokens_.take();
            const auto value = tokens_.styleValue(term);
            if (!value)
                tokens_.fail(term,
                    term.kind == TokenKind::Word ? "unknown style '" + term.text + "'"
                                                 : "expected a style, found " + Describe(term));
            (negated ? bits.cleared : bits.set) |= *value;
            // Line ends are not tokens, so an expression may run over several lines and ends at
            // the first token that is not '|'.
            if (!IsSymbol(tokens_.peek(), "|"))
                return bits;
            tokens_.take();
        }
    }

    // A number or a #defined name, after an optional '-'; a #defined negative value (such as
    // -1 for controls without an identifier) counts as negative.
    int number()
    {
        const bool negative = IsSymbol(tokens_.peek(), "-");
        if (negative)
            tokens_.take();
        const ScriptToken word = tokens_.take();
        const auto value = tokens_.numberValue(word);
        if (!value)
            tokens_.fail(word, "expected a number, found " + Describe(word));
        // The cast turns 0xFFFFFFFF, the stored form of a #defined -1, back into -1. The range
        // spans signed and unsigned 16-bit values together, from -32768 to 65535.
        const auto signedValue = static_cast<std::int32_t>(*value);
        if (signedValue < -0x8000 || signedValue > 0xFFFF)
            tokens_.fail(word, "number " + word.text + " is out of range");
        return negative ? -signedValue : signedValue;
    }

    std::string text()
    {
        const ScriptToken token = tokens_.take();
        if (token.kind != TokenKind::String)
            tokens_.fail(token, "expected a quoted text, found " + Describe(token));
        return token.text;
    }

    std::string textOrName(const std::string& what)
    {
        const ScriptToken token = tokens_.take();
        if (token.kind != TokenKind::String && token.kind != TokenKind::Word)
            tokens_.fail(token, "expected " + what + ", found " + Describe(token));
        return token.text;
    }

    // The standard control classes are named in upper case whatever the script's spelling.
    std::string controlClass()
    {
        std::string name = textOrName("the control's class");
        for (const auto standard : standardClasses) {
            if (EqualsIgnoringCase(name, standard))
                return std::string(standard);
        }
        return name;
    }

    void comma()
    {
        const ScriptToken token = tokens_.take();
        if (!IsSymbol(token, ","))
            tokens_.fail(token, "expected ',', found " + Describe(token));
    }

    bool optionalComma()
    {
        // Looks without taking, so that a token other than a comma is left for the next statement.
        if (!IsSymbol(tokens_.peek(), ","))
            return false;
        tokens_.take();
        return true;
    }

    ScriptTokenStream tokens_;
    ResourceScript script_;
};

} // namespace

std::variant<ResourceScript, ScriptError> ParseResourceScript(std::string_view fileName, std::string_view text,
    const ScriptFileLookup& findFile)
{
    // The constructor belongs inside the try as well, since it already tokenizes the script and
    // can throw. Only ScriptError becomes a result; other exceptions pass through.
    try {
        return ScriptParser(fileName, text, findFile).run();
    } catch (ScriptError& error) {
        return std::move(error);
    }
}

} // namespace platform
