/*
 * Checks a table that hands out handles counting up from a chosen value and finds a record again
 * by its handle. One test removes a handle and makes sure it is neither found nor given out again;
 * the other adds many records and checks that a pointer to an earlier one still holds. Null,
 * negative and removed handles find nothing.
 */
#include "platform/base/handle_table.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/types.h"

namespace {

TEST(HandleTableTest, RemovedHandlesStayInvalidAndAreNeverHandedOutAgain)
{
    platform::HandleTable<HMENU, std::string> table(0x7000);
    const HMENU first = table.add("first");
    EXPECT_EQ(first, reinterpret_cast<HMENU>(0x7000));
    ASSERT_NE(table.find(first), nullptr);
    EXPECT_EQ(*table.find(first), "first");

    EXPECT_TRUE(table.remove(first));
    EXPECT_FALSE(table.remove(first));
    EXPECT_EQ(table.find(first), nullptr);

    const HMENU second = table.add("second");
    EXPECT_NE(second, first);
    EXPECT_EQ(table.find(first), nullptr);
    EXPECT_EQ(table.size(), 1u);
    EXPECT_EQ(table.find(nullptr), nullptr);
}

TEST(HandleTableTest, IntegerHandlesCountUpFromTheFirst)
{
    platform::HandleTable<HFILE, int> table(1);
    std::vector<HFILE> handles;
    for (int value = 10; value < 14; ++value)
        handles.push_back(table.add(value));
    EXPECT_EQ(handles, (std::vector<HFILE>{1, 2, 3, 4}));
    const int* third = table.find(3);
    for (int value = 0; value < 1000; ++value)
        table.add(value);
    EXPECT_EQ(table.find(3), third) << "records stay put as the table grows";
    EXPECT_TRUE(table.remove(2));
    EXPECT_EQ(table.find(2), nullptr);
    EXPECT_EQ(table.find(-1), nullptr);
    // Values start at 10 with handle 1, so handle 4 holds 13.
    EXPECT_EQ(*table.find(4), 13);
}

} // namespace
