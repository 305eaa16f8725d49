#pragma once
// The host side of list boxes: the host widget of a single-selection list box, drawn the
// classic way (white, the selected entry in the highlight colour across the list's width, the
// dotted focus mark round it while the list has the focus, and an entry's folder glyph, indented
// by its depth, before its text). What the user does is reported: a change of the selection
// (with the mouse, the arrow keys or type-ahead) as LBN_SELCHANGE, a double click on an entry as
// LBN_DBLCLK, both only when the list was made to notify. What the program does is never
// reported.

#include <string>
#include <string_view>

#include "platform/host/controls/host_control.h"

namespace platform::host {

// What an entry may show before its text.
enum class ListGlyph { None, ClosedFolder, OpenFolder };

class HostListBox : public HostControl {
public:
    HostListBox(WindowSurface& surface, bool notifies);

    int count() const;
    // Inserts at index (the end for an index outside the list); returns where it went.
    int insert(int index, std::string_view text);
    void remove(int index);
    void clear();
    std::string item(int index) const;
    void setGlyph(int index, ListGlyph glyph, int indent);

    // The selected entry, or -1.
    int selection() const;
    // Selects an entry and scrolls it into view; -1 selects none.
    void select(int index);
    int topIndex() const;
    void setTopIndex(int index);
};

} // namespace platform::host
