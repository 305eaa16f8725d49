/*
 * Finds the control that a typed character chooses by asking the dialog's children in turn,
 * starting after the focused one. A child answers when its style and state allow it and the
 * mnemonic in its text equals the character. The search changes nothing: focusing or clicking the
 * control found is left to the caller.
 */
#include "platform/user/dialog_mnemonics.h"

#include <algorithm>
#include <string>

#include "platform/base/text.h"
#include "platform/base/values/controls.h"
#include "platform/base/values/messages.h"
#include "platform/base/values/window_styles.h"
#include "platform/user/menu_label.h"
#include "platform/user/messages.h"
#include "platform/user/window.h"
#include "platform/user/window_record.h"

namespace platform {
namespace {

std::string textOf(HWND control)
{
    // One character more than the text, for the terminating null; the resize below cuts the string
    // back to what was copied.
    std::string text(static_cast<std::size_t>(std::max(0, GetWindowTextLength(control))) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowText(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

bool answersTo(HWND control, char character)
{
    const auto style = static_cast<DWORD>(GetWindowLong(control, GWL_STYLE));
    if (!(style & WS_VISIBLE))
        return false;
    const bool label = (SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_STATIC) != 0;
    // With SS_NOPREFIX an "&" in the label is plain text, so it marks no mnemonic.
    if (label && (style & SS_NOPREFIX))
        return false;
    if (!label && !IsWindowEnabled(control))
        return false;
    const char mnemonic = MnemonicOf(textOf(control));
    // Zero means the text has no mnemonic, and must not match a typed character of 0. The typed
    // side alone is lowered here, so the comparison relies on MnemonicOf giving lower case.
    return mnemonic != 0 && mnemonic == AsciiLower(character);
}

} // namespace

HWND FindMnemonicControl(HWND dialog, char character, HWND focus)
{
    const auto* record = FindWindowRecord(dialog);
    if (!record || record->children.empty())
        return nullptr;
    // A copy, since answersTo sends messages whose handlers may change the list.
    const auto children = record->children;
    const auto count = children.size();
    const auto position = std::find(children.begin(), children.end(), focus);
    // Without a focused child the walk starts at the last index, so that k = 1 lands on child 0.
    // With 5 children and the focus on index 3 the order is 4, 0, 1, 2, 3: the focused control is
    // asked last.
    const std::size_t start
        = position == children.end() ? count - 1 : static_cast<std::size_t>(position - children.begin());
    for (std::size_t k = 1; k <= count; ++k) {
        const HWND candidate = children[(start + k) % count];
        if (answersTo(candidate, character))
            return candidate;
    }
    return nullptr;
}

} // namespace platform
