#include "platform/host/controls/classic_line_edit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

namespace platform::host {

ClassicLineEdit::ClassicLineEdit(QWidget* parent) : QLineEdit(parent)
{
    setFrame(false);
    setTextMargins(1, 0, 1, 0);
}

void ClassicLineEdit::setTypingLimit(int limit) { limit_ = limit; }

void ClassicLineEdit::setScrollsAutomatically(bool scrolls) { scrolls_ = scrolls; }

bool ClassicLineEdit::accepts(const QString& typed) const
{
    QString result = text();
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    result.replace(start, selectedText().size(), typed);
    if (result.size() > limit_ && result.size() > text().size())
        return false;
    const QMargins margins = textMargins();
    const int room = contentsRect().width() - margins.left() - margins.right() - 2;
    return scrolls_ || fontMetrics().horizontalAdvance(result) <= room;
}

void ClassicLineEdit::pasteWhatFits()
{
    QString pasted = QGuiApplication::clipboard()->text().section(QLatin1Char('\n'), 0, 0);
    while (!pasted.isEmpty() && !accepts(pasted))
        pasted.chop(1);
    if (!pasted.isEmpty())
        insert(pasted);
}

void ClassicLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        pasteWhatFits();
        return;
    }
    const QString typed = event->text();
    if (!typed.isEmpty() && typed.at(0).isPrint() && !accepts(typed))
        return;
    QLineEdit::keyPressEvent(event);
}

} // namespace platform::host
