#pragma once
// The line editor of edit controls and combo boxes. As in the classic edit control, the text
// limit holds for what the user types or pastes, never for text the program sets; and a field
// without automatic scrolling takes no more text than it can show. The limit counts the bytes of
// the text as UTF-8, or its characters.

#include <string>
#include <string_view>
#include <utility>

#include <QLineEdit>

#include "platform/host/controls/edit.h"

namespace platform::host {

class ClassicLineEdit : public QLineEdit {
public:
    explicit ClassicLineEdit(QWidget* parent);

    void setTypingLimit(int limit, LimitUnit unit);
    void setScrollsAutomatically(bool scrolls);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // Whether typing text in place of the selection stays within the limit and the width.
    bool accepts(const QString& typed) const;
    // The longest beginning of typed, in whole characters, that it accepts.
    QString whatFits(QString typed) const;
    void pasteWhatFits();

    int limit_ = 32767;
    LimitUnit unit_ = LimitUnit::Bytes;
    bool scrolls_ = true;
};

// Text and selection of a line editor in the platform's terms (our UTF-8 text, byte positions),
// shared by edit controls and the edit field of combo boxes. A null editor reads as empty.
std::string TextOf(const QLineEdit* editor);
void SetTextOf(QLineEdit* editor, std::string_view text);
void SelectIn(QLineEdit* editor, int start, int end);
void DeselectIn(QLineEdit* editor);
std::pair<int, int> SelectionOf(const QLineEdit* editor);

} // namespace platform::host
