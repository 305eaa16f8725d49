#pragma once
// Text and selection of a line editor in the platform's terms (our UTF-8 text, byte positions),
// shared by edit controls and the edit field of combo boxes. A null editor reads as empty.

#include <string>
#include <string_view>
#include <utility>

class QLineEdit;

namespace platform::host {

std::string TextOf(const QLineEdit* editor);
void SetTextOf(QLineEdit* editor, std::string_view text);
void SelectIn(QLineEdit* editor, int start, int end);
void DeselectIn(QLineEdit* editor);
std::pair<int, int> SelectionOf(const QLineEdit* editor);

} // namespace platform::host
