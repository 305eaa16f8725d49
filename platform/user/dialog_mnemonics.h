#pragma once
// Mnemonics: the character after a single "&" in a control's text chooses that control.

#include "platform/base/types.h"

namespace platform {

// The first control after the focused one (wrapping round) whose mnemonic is the character:
// visible, and enabled unless it is a static label. Null when none has it.
HWND FindMnemonicControl(HWND dialog, char character, HWND focus);

} // namespace platform
