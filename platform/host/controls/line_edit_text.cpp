#include "platform/host/controls/line_edit_text.h"

#include <algorithm>

#include <QLineEdit>

namespace platform::host {

std::string TextOf(const QLineEdit* editor)
{
    return editor ? editor->text().toLatin1().toStdString() : std::string();
}

void SetTextOf(QLineEdit* editor, std::string_view text)
{
    if (editor)
        editor->setText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

void SelectIn(QLineEdit* editor, int start, int end)
{
    if (!editor)
        return;
    const int length = static_cast<int>(editor->text().size());
    start = std::clamp(start, 0, length);
    end = std::clamp(end, 0, length);
    editor->setSelection(start, end - start);
}

void DeselectIn(QLineEdit* editor)
{
    if (editor)
        editor->deselect();
}

std::pair<int, int> SelectionOf(const QLineEdit* editor)
{
    if (!editor)
        return {0, 0};
    if (!editor->hasSelectedText())
        return {editor->cursorPosition(), editor->cursorPosition()};
    const int start = editor->selectionStart();
    return {start, start + static_cast<int>(editor->selectedText().size())};
}

} // namespace platform::host
