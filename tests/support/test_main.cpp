// Runs every test of one test program headless, on Qt's offscreen platform unless told otherwise,
// and away from the desktop's session bus: a notification of a failed start goes nowhere.
#include <cstdlib>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null/no-session-bus", 1);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
