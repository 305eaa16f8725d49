#pragma once
// The icon picker's preview: a static control that paints the icon PreviewIcon, centred on a
// white ground.

#include <cstdint>

#include "platform/owl/static.h"

class MyStatic : public TStatic {
public:
    MyStatic(TWindow* parent, int resourceId, UINT textLength);

protected:
    const TResponseTable& GetResponseTable() const override;
    void EvPaint();

private:
    // Where the icon was last drawn, in client coordinates.
    std::int16_t X = 0;
    std::int16_t Y = 0;
};
