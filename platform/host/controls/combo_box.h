#pragma once
// The host side of combo boxes: the host widget of a drop-down combo box, an edit field with a
// list that drops below it, or (not editable) a field that shows the selected entry, the
// drop-down list. A choice the user makes in the list (or with the arrow keys) is reported as
// CBN_SELCHANGE, typing in the edit field as CBN_EDITCHANGE; what the program does is never
// reported. Changing the list keeps the selection on the same entry, or none when it is
// deleted, and leaves the edit field's text alone. The toolkit's combo box behind it is in
// combo_box_widget.h; its edit field is the edit control's line editor (edit_widget.h).

#include <string>
#include <string_view>
#include <utility>

#include "platform/host/controls/host_control.h"

namespace platform::host {

class HostComboBox : public HostControl {
public:
    HostComboBox(WindowSurface& surface, bool editable);

    int count() const;
    // Inserts at index (the end for an index outside the list); returns where it went.
    int insert(int index, std::string_view text);
    void remove(int index);
    void clear();
    std::string item(int index) const;

    int selection() const;
    // Selects an entry and shows its text in the edit field.
    void select(int index);
    // No entry selected; the edit field is emptied too when asked.
    void deselect(bool emptyEditField);

    // The edit field's text; a drop-down list's is its selected entry, which it alone sets.
    std::string editText() const;
    void setEditText(std::string_view text);
    void setEditSelection(int start, int end);
    void clearEditSelection();
    std::pair<int, int> editSelection() const;
    // The most bytes the user may type into the edit field.
    void setTypingLimit(int limit);

    bool isDropped() const;
    void showDropDown(bool shown);
    // How many pixels high the dropped list may be.
    void setDropHeight(int height);

protected:
    QWidget* keyTarget() const override;

private:
    // Puts back the selection and edit text the toolkit changed on its own.
    void keep(int selection, const std::string& text);
};

} // namespace platform::host
