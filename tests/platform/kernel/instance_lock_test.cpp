// The instance lock: one per program, host and display however the display is spelt, kept in
// the user's runtime directory or a private cache directory, and never a file or directory that
// another user could have put there.
#include "platform/kernel/instance_lock.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/platform/kernel/scratch_directory.h"

namespace {

using State = platform::InstanceLock::State;

// The zeroed buffer and the length of one less keep the name terminated even when it is cut short.
std::string hostName()
{
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return name;
}

// Uses lstat so that a link is reported itself and not what it points to.
mode_t permissionsOf(const std::string& path)
{
    struct stat status {};
    ::lstat(path.c_str(), &status);
    return status.st_mode & 07777;
}

TEST(CanonicalDisplayName, NamesOfOneDisplayAgreeAndOthersStayApart)
{
    // The screen number after the dot, a "unix" prefix and leading zeros do not make another
    // display, so :6.1, unix:6.2 and :06 all become :6. A host name does, and is kept. Names that
    // do not have the host, colon and number form, such as decnet::0 or :x, come back unchanged.
    const std::vector<std::pair<std::string, std::string>> cases{
        {":6", ":6"},
        {":6.0", ":6"},
        {":6.1", ":6"},
        {"unix:6", ":6"},
        {"unix:6.2", ":6"},
        {":06", ":6"},
        {"host:6", "host:6"},
        {"host:6.1", "host:6"},
        {"localhost:10.0", "localhost:10"},
        {"[::1]:6", "[::1]:6"},
        {"decnet::0", "decnet::0"},
        {"wayland-0", "wayland-0"},
        {"offscreen", "offscreen"},
        {":x", ":x"},
        {"", ""},
    };
    for (const auto& [name, canonical] : cases)
        EXPECT_EQ(platform::CanonicalDisplayName(name), canonical) << name;
}

class InstanceLockTest : public testing::Test {
protected:
    std::string Runtime() const { return scratch / "runtime"; }
    std::string Cache() const { return scratch / "cache"; }
    // Callers pass the display as it appears in the file name, where the colon has become an
    // underscore: ":6" is given as "_6".
    std::string LockName(const std::string& display) const { return "kelvane-" + hostName() + "-" + display + ".lock"; }

    // The first override is ended before the second begins, so the two never overlap on the same
    // variable. The empty value then stands for having no runtime directory.
    void UseCache()
    {
        runtime.reset();
        unsetRuntime.emplace("XDG_RUNTIME_DIR", "");
    }

    // Declared first because the initializers below build their paths from it, through Runtime()
    // and Cache().
    ScratchDirectory scratch;
    std::optional<EnvironmentOverride> runtime{std::in_place, "XDG_RUNTIME_DIR", Runtime()};
    std::optional<EnvironmentOverride> unsetRuntime;
    EnvironmentOverride cache{"XDG_CACHE_HOME", Cache()};
    EnvironmentOverride home{"HOME", scratch / "home"};

    // Done here and not in a constructor, since a fatal assertion needs a function returning void.
    // The directory is open to its owner only.
    void SetUp() override { ASSERT_EQ(::mkdir(Runtime().c_str(), 0700), 0); }
};

TEST_F(InstanceLockTest, OneDisplayUnderAnyOfItsNamesHasOneLock)
{
    // Held until the end of the test, so the attempts below meet a lock that is really taken.
    const platform::InstanceLock first("kelvane", ":6");
    ASSERT_EQ(first.state(), State::Acquired);
    EXPECT_TRUE(std::filesystem::is_regular_file(Runtime() + "/" + LockName("_6")));

    // These attempts come from the same process, so the lock has to conflict between two holders
    // inside one process too. Each temporary is gone at the end of its statement.
    for (const char* same : {":6", ":6.0", ":6.1", "unix:6"})
        EXPECT_EQ(platform::InstanceLock("kelvane", same).state(), State::HeldElsewhere) << same;
    for (const char* other : {":7", "host:6"})
        EXPECT_EQ(platform::InstanceLock("kelvane", other).state(), State::Acquired) << other;
    // The program's name is part of the lock's identity, so another program on the same display
    // gets its own.
    EXPECT_EQ(platform::InstanceLock("ardwick", ":6").state(), State::Acquired);
}

TEST_F(InstanceLockTest, WithoutARuntimeDirectoryTheLockIsInAPrivateCacheDirectory)
{
    UseCache();
    const platform::InstanceLock inCache("kelvane", ":6");
    EXPECT_EQ(inCache.state(), State::Acquired);
    EXPECT_TRUE(std::filesystem::is_regular_file(Cache() + "/kelvane/" + LockName("_6")));
    EXPECT_EQ(permissionsOf(Cache() + "/kelvane"), 0700u);
    // No bit for group or others may be set, whatever the owner's bits are.
    EXPECT_EQ(permissionsOf(Cache() + "/kelvane/" + LockName("_6")) & 077, 0u);

    // No usable XDG_CACHE_HOME (unset, or relative as the base directory rules ignore): ~/.cache.
    for (const char* value : {"", "relative/cache"}) {
        const EnvironmentOverride noCache("XDG_CACHE_HOME", value);
        // The lock is released at the end of this statement, so the second value can acquire the
        // same file under ~/.cache again.
        EXPECT_EQ(platform::InstanceLock("kelvane", ":7").state(), State::Acquired);
        EXPECT_TRUE(std::filesystem::is_regular_file(scratch / ("home/.cache/kelvane/" + LockName("_7")))) << value;
    }
}

TEST_F(InstanceLockTest, ALockOrDirectoryThatIsNotSafelyTheUsersOwnIsRefused)
{
    UseCache();
    const std::string directory = Cache() + "/kelvane";
    const std::string lock = directory + "/" + LockName("_6");
    const std::string elsewhere = scratch / "elsewhere";
    // Any id other than our own will do; no such account has to exist.
    const uid_t otherUser = ::getuid() + 4242;
    // Only root may give files to another user, so the two ownership cases can be set up only
    // then.
    const bool canGiveAway = ::getuid() == 0;
    struct Case {
        std::string what;
        std::function<bool()> plant; // false: cannot be set up by this user
        std::string problem;
    };
    // Each plant runs with an empty private lock directory in place and spoils one thing. The
    // expected text names the path at fault and the reason, so a refusal for some other cause
    // fails the test.
    const std::vector<Case> cases{
        {"a link as the lock file", [&] { return ::symlink(elsewhere.c_str(), lock.c_str()) == 0; },
            "the lock file " + lock + " is a symbolic link"},
        {"a directory as the lock file", [&] { return ::mkdir(lock.c_str(), 0700) == 0; },
            "the lock file " + lock + " is not a regular file"},
        {"a FIFO as the lock file", [&] { return ::mkfifo(lock.c_str(), 0600) == 0; },
            "the lock file " + lock + " is not a regular file"},
        {"another user's lock file",
            [&] {
                // The file is made first because chown needs one. Without root the && stops before
                // chown, and the false result makes the loop skip the case.
                WriteTextFile(lock, "");
                return canGiveAway && ::chown(lock.c_str(), otherUser, otherUser) == 0;
            },
            "the lock file " + lock + " belongs to another user"},
        {"a lock directory others may write", [&] { return ::chmod(directory.c_str(), 0777) == 0; },
            "the lock directory " + directory + " may be written by other users"},
        {"another user's lock directory",
            [&] { return canGiveAway && ::chown(directory.c_str(), otherUser, otherUser) == 0; },
            "the lock directory " + directory + " belongs to another user"},
        {"a link as the lock directory",
            [&] {
                // The real directory must go first, since symlink fails when the name exists. The
                // link leads to a proper, empty directory of our own, so only its being a link can
                // cause the refusal.
                std::filesystem::remove_all(directory);
                std::filesystem::create_directory(elsewhere);
                return ::symlink(elsewhere.c_str(), directory.c_str()) == 0;
            },
            "the lock directory " + directory + " is not a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears whatever the case before left behind, including links and changed owners, and the
        // chmod below makes the mode independent of the umask. Otherwise a loose directory could
        // be refused before the lock file is looked at.
        std::filesystem::remove_all(Cache());
        std::filesystem::remove_all(elsewhere);
        std::filesystem::create_directories(directory);
        ::chmod(directory.c_str(), 0700);
        if (!c.plant()) {
            // Root can set up every case, so a failed setup is excused only for other users.
            EXPECT_FALSE(canGiveAway) << "could not set up the case";
            continue;
        }

        const platform::InstanceLock refused("kelvane", ":6");
        EXPECT_EQ(refused.state(), State::Refused);
        EXPECT_EQ(refused.problem(), c.problem);
        // Passes when elsewhere does not exist, as for the link used as lock file, or is still
        // empty, as for the link used as directory. A refusal that came only after following the
        // link would leave a file there.
        EXPECT_TRUE(!std::filesystem::exists(elsewhere)
            || (std::filesystem::is_directory(elsewhere) && std::filesystem::is_empty(elsewhere)))
            << "a file was made where the link points";
    }
}

} // namespace
