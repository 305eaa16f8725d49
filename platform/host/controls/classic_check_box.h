#pragma once
// A check box drawn the classic way: a white square with a black frame, crossed when
// checked, and a dotted focus rectangle round the text.

#include <QCheckBox>

namespace platform::host {

class ClassicCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;
};

} // namespace platform::host
