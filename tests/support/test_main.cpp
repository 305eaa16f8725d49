// Runs every test of one test program headless, on Qt's offscreen platform unless told otherwise,
// in an environment of its own (tests/support/private_environment.h).
#include <cstdlib>

#include <gtest/gtest.h>

#include "tests/support/private_environment.h"

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const test::PrivateEnvironment environment;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
