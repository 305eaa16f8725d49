// Reaching a dialog's controls by identifier: their text, numbers, messages and check marks.
#include <cctype>
#include <cstdint>
#include <string>

#include "platform/base/values/controls.h"
#include "platform/user/dialog.h"
#include "platform/user/messages.h"
#include "platform/user/window.h"

namespace {

// The number a control's text holds: blanks around it, an optional minus sign when signed,
// and digits, within the range of a 16-bit number.
bool parseNumber(const std::string& text, bool isSigned, long& number)
{
    std::size_t at = text.find_first_not_of(' ');
    if (at == std::string::npos)
        return false;
    const bool negative = isSigned && text[at] == '-';
    if (negative)
        ++at;
    long value = 0;
    const std::size_t digitsStart = at;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
        value = value * 10 + (text[at] - '0');
        if (value > 65535)
            return false;
    }
    if (at == digitsStart || text.find_first_not_of(' ', at) != std::string::npos)
        return false;
    number = negative ? -value : value;
    return isSigned ? number >= -32768 && number <= 32767 : true;
}

} // namespace

void SetDlgItemText(HWND dialog, int id, LPCSTR text) { SetWindowText(GetDlgItem(dialog, id), text); }

int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size)
{
    const HWND control = GetDlgItem(dialog, id);
    if (!control) {
        if (buffer && size > 0)
            buffer[0] = '\0';
        return 0;
    }
    return GetWindowText(control, buffer, size);
}

// The platform carries a 16-bit interface: a value is the 16-bit number it stands for.
void SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned)
{
    const auto word = static_cast<std::uint16_t>(value);
    const std::string text = isSigned ? std::to_string(static_cast<std::int16_t>(word)) : std::to_string(word);
    SetDlgItemText(dialog, id, text.c_str());
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned)
{
    char buffer[32];
    GetDlgItemText(dialog, id, buffer, sizeof buffer);
    long number = 0;
    const bool ok = parseNumber(buffer, isSigned != FALSE, number);
    if (translated)
        *translated = ok ? TRUE : FALSE;
    return ok ? static_cast<UINT>(number) : 0;
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendMessage(GetDlgItem(dialog, id), message, wParam, lParam);
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check)
{
    const HWND button = GetDlgItem(dialog, id);
    if (!button)
        return FALSE;
    SendMessage(button, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id)
{
    return static_cast<UINT>(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0));
}
