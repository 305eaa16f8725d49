/*
 * Maps the keyword that opens a dialog control statement to its argument layout, window class and
 * default styles, by a linear search of one constant table.
 */
#include "platform/resources/control_statement.h"

#include <algorithm>
#include <iterator>

#include "platform/base/text.h"
#include "platform/base/values/controls.h"
#include "platform/base/values/window_styles.h"

namespace platform {
namespace {

// Columns follow ControlStatement: the last two are defaultType and typeMask. COMBOBOX needs them
// because its type is a small number, not separate flags: a script style of CBS_DROPDOWN shares a
// bit with the mask and stands alone, while WS_VSCROLL shares none and gets CBS_SIMPLE.
constexpr ControlStatement statements[] = {
    {"CONTROL", ControlForm::Generic, "", 0, 0, 0},
    {"LTEXT", ControlForm::WithText, "STATIC", SS_LEFT | WS_GROUP, 0, 0},
    {"RTEXT", ControlForm::WithText, "STATIC", SS_RIGHT | WS_GROUP, 0, 0},
    {"CTEXT", ControlForm::WithText, "STATIC", SS_CENTER | WS_GROUP, 0, 0},
    {"PUSHBUTTON", ControlForm::WithText, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0, 0},
    {"DEFPUSHBUTTON", ControlForm::WithText, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 0},
    {"AUTOCHECKBOX", ControlForm::WithText, "BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, 0, 0},
    {"EDITTEXT", ControlForm::NoText, "EDIT", ES_LEFT | WS_BORDER | WS_TABSTOP, 0, 0},
    {"COMBOBOX", ControlForm::NoText, "COMBOBOX", WS_TABSTOP, CBS_SIMPLE, CBS_DROPDOWNLIST},
    {"LISTBOX", ControlForm::NoText, "LISTBOX", LBS_NOTIFY | WS_BORDER, 0, 0},
    {"ICON", ControlForm::Icon, "STATIC", SS_ICON, 0, 0},
};

} // namespace

const ControlStatement* FindControlStatement(std::string_view keyword)
{
    const auto found = std::find_if(std::begin(statements), std::end(statements),
        [&](const ControlStatement& statement) { return EqualsIgnoringCase(statement.keyword, keyword); });
    // The pointer refers to the static table, so it stays valid and the caller must not free it.
    return found == std::end(statements) ? nullptr : found;
}

} // namespace platform
