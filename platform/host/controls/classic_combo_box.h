#pragma once
// A drop-down combo box drawn the classic way: an edit field with a black frame and, a little
// apart from it, a button with a down arrow over a bar.

#include <QComboBox>

namespace platform::host {

class ClassicComboBox : public QComboBox {
public:
    explicit ClassicComboBox(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace platform::host
