#include "platform/kernel/profile_name_index.h"

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using platform::ProfileNameIndex;

// Names of random sets built in one pass (assign) and one by one (insertIfAbsent) must find the
// same positions, the first of equal names included, also after erasing some; small tables make
// the runs of slots wrap around the table's end.
TEST(ProfileNameIndexTest, AnIndexBuiltInOnePassFindsWhatOneBuiltNameByNameFinds)
{
    std::mt19937 random(20261222);
    for (const int count : {0, 1, 2, 5, 7, 8, 15, 40, 300, 5000}) {
        for (int round = 0; round < 5; ++round) {
            std::vector<std::string> names;
            for (int at = 0; at < count; ++at) {
                // A small pool, so that equal names (also in other case) come up often.
                auto name = "Key" + std::to_string(std::uniform_int_distribution<int>(0, count)(random));
                if (std::uniform_int_distribution<int>(0, 3)(random) == 0)
                    name[0] = 'k';
                names.push_back(name);
            }
            const auto nameAt = [&names](std::uint32_t at) { return std::string_view(names[at]); };

            ProfileNameIndex oneByOne;
            std::size_t added = 0;
            for (std::uint32_t at = 0; at < names.size(); ++at)
                added += oneByOne.insertIfAbsent(names[at], at, nameAt) ? 1 : 0;
            std::vector<ProfileNameIndex::Named> named;
            for (std::uint32_t at = 0; at < names.size(); ++at)
                named.push_back({ProfileNameIndex::hash(names[at]), at});
            ProfileNameIndex onePass;
            EXPECT_EQ(onePass.assign(named, nameAt), names.size() - added) << count;

            const auto expectSame = [&](const std::string& name) {
                EXPECT_EQ(onePass.find(name, nameAt), oneByOne.find(name, nameAt)) << count << " " << name;
            };
            for (int probe = 0; probe <= count + 1; ++probe)
                expectSame("KEY" + std::to_string(probe));
            for (int probe = 0; probe <= count + 1; probe += 3) {
                const auto name = "key" + std::to_string(probe);
                onePass.erase(name, nameAt);
                oneByOne.erase(name, nameAt);
            }
            for (int probe = 0; probe <= count + 1; ++probe)
                expectSame("Key" + std::to_string(probe));
        }
    }
}

} // namespace
