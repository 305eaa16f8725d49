// Work areas from the strips that docks reserve: each monitor loses only the strips that lie on
// it, along the edge each stands on.
#include "platform/host/dock_struts.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

using platform::host::StrutEdge;
using platform::host::StrutStrip;
using platform::host::WorkAreasLessStrips;

// Compares the four edges one by one, so the checks need no equality operator on RECT.
bool same(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(DockStruts, EachMonitorLosesTheStripsOnIt)
{
    // A 1024 x 768 monitor and a 1280 x 1024 one on its right: an X screen of 2304 x 1024.
    const std::vector<RECT> monitors{RECT{0, 0, 1024, 768}, RECT{1024, 0, 2304, 1024}};
    // The strips go in; first and second are the work areas expected for the left and the right
    // monitor, in the order in which the monitors are passed.
    struct Case {
        const char* what;
        std::vector<StrutStrip> strips;
        RECT first, second;
    };
    // Traced for the panel along the top of both: its strip ends at y 27, so both tops move from 0
    // to 27 and nothing else changes. For the bottom strip from 994 to 1024, the first monitor
    // already ends at 768 and keeps its full area, while the second now ends at 994 instead of
    // 1024.
    const Case cases[] = {
        {"none", {}, monitors[0], monitors[1]},
        {"a bar along the bottom of the taller monitor only", {{StrutEdge::Bottom, RECT{1024, 1004, 2304, 1024}}},
            monitors[0], RECT{1024, 0, 2304, 1004}},
        {"a panel along the top of both", {{StrutEdge::Top, RECT{0, 0, 2304, 27}}}, RECT{0, 27, 1024, 768},
            RECT{1024, 27, 2304, 1024}},
        {"a dock at the left of the first and one at the right of the second",
            {{StrutEdge::Left, RECT{0, 100, 48, 600}}, {StrutEdge::Right, RECT{2256, 0, 2304, 1024}}},
            RECT{48, 0, 1024, 768}, RECT{1024, 0, 2256, 1024}},
        {"a bottom strip of the screen below the shorter monitor touches neither but the taller",
            {{StrutEdge::Bottom, RECT{0, 994, 2304, 1024}}}, monitors[0], RECT{1024, 0, 2304, 994}},
        {"two panels on one edge: the larger one counts",
            {{StrutEdge::Top, RECT{0, 0, 1024, 20}}, {StrutEdge::Top, RECT{0, 0, 600, 30}}}, RECT{0, 30, 1024, 768},
            monitors[1]},
    };
    for (const Case& c : cases) {
        const auto areas = WorkAreasLessStrips(monitors, c.strips);
        // This must stop the test on a mismatch, because the lines below index both areas.
        ASSERT_EQ(areas.size(), 2u) << c.what;
        EXPECT_TRUE(same(areas[0], c.first)) << c.what << ": first monitor " << areas[0].left << "," << areas[0].top
                                             << "," << areas[0].right << "," << areas[0].bottom;
        EXPECT_TRUE(same(areas[1], c.second)) << c.what << ": second monitor " << areas[1].left << "," << areas[1].top
                                              << "," << areas[1].right << "," << areas[1].bottom;
    }
}

} // namespace
