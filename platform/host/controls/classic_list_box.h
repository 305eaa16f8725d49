#pragma once
// A single-selection list drawn the classic way: white, the selected entry in the highlight
// colour across the list's width, the dotted focus mark round it while the list has the focus,
// and an entry's folder glyph, indented by its depth, before its text.

#include <QListWidget>

#include "platform/host/controls/host_list_box.h"

namespace platform::host {

// The item roles the list keeps an entry's bytes as added, its glyph and its indent in.
inline constexpr int OriginalRole = Qt::UserRole;
inline constexpr int GlyphRole = Qt::UserRole + 1;
inline constexpr int IndentRole = Qt::UserRole + 2;

class ClassicListBox : public QListWidget {
public:
    explicit ClassicListBox(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace platform::host
