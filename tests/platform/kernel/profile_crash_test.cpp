#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/kernel/profile.h"
#include "tests/platform/kernel/scratch_directory.h"

namespace {

constexpr int keysPerVersion = 3000;

std::string versionValue(int version, int key)
{
    return "version " + std::to_string(version) + " key " + std::to_string(key);
}

// The file's text as a complete save of one version leaves it.
std::string versionText(int version)
{
    std::string text = "[Burst]\n";
    for (int key = 1; key <= keysPerVersion; ++key)
        text += "Key" + std::to_string(key) + "=" + versionValue(version, key) + "\n";
    return text;
}

// The version a text holds, or -1 when it is not exactly one complete save.
int versionOf(const std::string& text)
{
    const auto prefix = std::string("[Burst]\nKey1=version ");
    if (text.rfind(prefix, 0) != 0)
        return -1;
    const int version = std::stoi(text.substr(prefix.size()));
    return text == versionText(version) ? version : -1;
}

// Saves version after version, each a burst that deletes the section and writes every key anew,
// until the process is killed. A byte on savedMarker tells of each finished save; the write
// never blocks, so a reader that stops reading cannot hold the saves up.
[[noreturn]] void saveForever(int savedMarker)
{
    ::fcntl(savedMarker, F_SETFL, O_NONBLOCK);
    char buffer[64];
    GetPrivateProfileString("Burst", "Key1", "version 0", buffer, sizeof buffer, "kelvane.ini");
    for (int version = std::stoi(std::string(buffer).substr(8)) + 1;; ++version) {
        WritePrivateProfileString("Burst", nullptr, nullptr, "kelvane.ini");
        for (int key = 1; key <= keysPerVersion; ++key) {
            const auto name = "Key" + std::to_string(key);
            WritePrivateProfileString("Burst", name.c_str(), versionValue(version, key).c_str(), "kelvane.ini");
        }
        platform::FlushProfileWrites();
        [[maybe_unused]] const auto written = ::write(savedMarker, "s", 1);
    }
}

TEST(ProfileCrashTest, KillingAWriterAtAnyMomentLeavesTheOldOrTheNewFileComplete)
{
    ScratchDirectory root;
    EnvironmentOverride windir("WINDIR", root.path().string());
    const auto iniPath = root.path() / "kelvane.ini";
    WriteTextFile(iniPath, versionText(0));

    std::mt19937 random(7);
    std::uniform_int_distribution<int> delayMicroseconds(0, 40000);
    int lastVersion = 0;
    for (int round = 0; round < 30; ++round) {
        int marker[2];
        ASSERT_EQ(::pipe(marker), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(marker[0]);
            saveForever(marker[1]);
        }
        ::close(marker[1]);
        // However loaded the machine, the kill comes after a finished save, during a later one.
        char saved = 0;
        const bool savedOnce = ::read(marker[0], &saved, 1) == 1;
        if (savedOnce)
            std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Open until the writer is gone, so that its markers never meet a closed pipe.
        ::close(marker[0]);
        ASSERT_TRUE(savedOnce) << "round " << round << ": the writer ended before finishing a save";
        ASSERT_TRUE(WIFSIGNALED(status));

        const int version = versionOf(ReadTextFile(iniPath));
        ASSERT_GE(version, lastVersion) << "round " << round << ": the file is not one complete save";
        lastVersion = version;
    }
    EXPECT_GT(lastVersion, 0) << "no save completed before a kill";
}

} // namespace
