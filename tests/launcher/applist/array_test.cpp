// ARRAY: growth in fixed steps keeping order, a failed growth changing nothing, RemoveAt.
#include "launcher/applist/array.h"

#include <gtest/gtest.h>

#include "launcher/applist/icon_spec.h"
#include "platform/kernel/global_memory.h"

namespace {

// Drives ARRAY with the addresses of these ints, which serve only as distinct pointers; their
// values are never looked at. The tests add and remove pointers and compare Count, GetCapacity and
// At with what the constructor's first size and step imply. Two tests take memory away with a
// ScopedGlobalAllocationLimit of 0, whose scope has to end before a growth can succeed again.
int items[40];

TEST(Array, GrowsByItsStepAndKeepsTheOrder)
{
    ARRAY list(10, 5);
    EXPECT_EQ(list.GetCapacity(), 10u);
    EXPECT_EQ(list.Count(), 0);
    for (int i = 0; i < 21; ++i) {
        ASSERT_EQ(list.Add(&items[i]), 0);
        // The eleventh Add (i = 10) finds all 10 slots taken and grows to 15, the sixteenth grows
        // to 20 and the twenty-first to 25.
        if (i == 10) {
            EXPECT_EQ(list.GetCapacity(), 15u);
        }
        if (i == 15) {
            EXPECT_EQ(list.GetCapacity(), 20u);
        }
    }
    EXPECT_EQ(list.GetCapacity(), 25u);
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(list.At(i), &items[i]);
}

TEST(Array, AFailedGrowthChangesNothing)
{
    ARRAY list(2, 5);
    list.Add(&items[0]);
    list.Add(&items[1]);
    {
        platform::ScopedGlobalAllocationLimit exhausted(0);
        // Add answers 1 on failure and 0 on success, so its result must not be read as a truth
        // value.
        EXPECT_EQ(list.Add(&items[2]), 1);
    }
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetCapacity(), 2u);
    EXPECT_EQ(list.At(0), &items[0]);
    EXPECT_EQ(list.At(1), &items[1]);
    EXPECT_EQ(list.Add(&items[2]), 0) << "growth works again once memory is there";
}

TEST(Array, WithoutAFirstBlockTheFirstAddGrowsOne)
{
    std::unique_ptr<ARRAY> list;
    {
        platform::ScopedGlobalAllocationLimit exhausted(0);
        list = std::make_unique<ARRAY>(10, 5);
    }
    EXPECT_EQ(list->GetCapacity(), 0u);
    EXPECT_EQ(list->Add(&items[0]), 0);
    // The first size of 10 is not tried again: growth from capacity 0 adds one step, which gives
    // 5.
    EXPECT_EQ(list->GetCapacity(), 5u);
    EXPECT_EQ(list->At(0), &items[0]);
}

TEST(Array, RemoveAtMovesTheTailDownAndRefusesIndexesAtOrPastTheCount)
{
    ARRAY list(10, 5);
    for (int i = 0; i < 3; ++i)
        list.Add(&items[i]);
    // Index 3 equals the count and is refused with 0, although the block has room for 10 and the
    // slot exists. RemoveAt answers 1 for success, the reverse of Add.
    EXPECT_EQ(list.RemoveAt(3), 0);
    EXPECT_EQ(list.Count(), 3);

    EXPECT_EQ(list.RemoveAt(0), 1);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.At(0), &items[1]);
    EXPECT_EQ(list.At(1), &items[2]);

    EXPECT_EQ(list.RemoveAt(1), 1);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.At(0), &items[1]);
    EXPECT_EQ(list.GetCapacity(), 10u) << "the block never shrinks";
}

TEST(Array, FreesItsBlockButNotTheItems)
{
    const auto before = platform::LiveGlobalBlockCount();
    {
        ARRAY list(10, 5);
        // Twelve items exceed the first 10 slots, so exactly one growth takes place. Counting from
        // "before" keeps blocks that others hold out of the result.
        for (int i = 0; i < 12; ++i)
            list.Add(&items[i]);
        EXPECT_EQ(platform::LiveGlobalBlockCount(), before + 1) << "the old block is freed on growth";
    }
    EXPECT_EQ(platform::LiveGlobalBlockCount(), before);
}

TEST(IconSpecRecord, StartsWithNoIconChosen)
{
    const IconSpec spec;
    EXPECT_EQ(spec.Index, -1);
    EXPECT_STREQ(spec.File, "");
}

} // namespace
