// What a program start finds for a name: programs from PATH only, documents in the start's
// directory, a program there only by a path, and never a name that differs in case.
#include "platform/kernel/program_search.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/platform/kernel/scratch_directory.h"

namespace {

namespace fs = std::filesystem;

class ProgramSearch : public testing::Test {
protected:
    ProgramSearch()
    {
        fs::create_directories(bin);
        fs::create_directories(work + "/dir");
        for (const std::string& program : {bin + "/tool", bin + "/Upper", work + "/tool", work + "/local"})
            writeFile(program, fs::perms::owner_all);
        for (const std::string& document : {bin + "/doc", work + "/notes.txt", work + "/Mixed.Txt"})
            writeFile(document, fs::perms::owner_read | fs::perms::owner_write);
    }

    static void writeFile(const std::string& path, fs::perms permissions)
    {
        WriteTextFile(path, "#!/bin/sh\n");
        fs::permissions(path, permissions);
    }

    ScratchDirectory scratch;
    const std::string bin = scratch / "bin";
    const std::string work = scratch / "work";
    EnvironmentOverride path{"PATH", bin};
};

TEST_F(ProgramSearch, FindsProgramsOnPathDocumentsInTheDirectoryAndPathsAsGiven)
{
    struct Case {
        std::string name;
        std::optional<std::string> found;
    };
    const std::vector<Case> cases{
        {"tool", bin + "/tool"},            // PATH's, not the working directory's of that name
        {"./tool", work + "/tool"},         // the working directory's, named as a path
        {"local", std::nullopt},            // an executable only in the working directory
        {"./local", work + "/local"},       //
        {"notes.txt", work + "/notes.txt"}, // a document in the working directory
        {"dir/../notes.txt", work + "/notes.txt"},
        {work + "/notes.txt", work + "/notes.txt"},
        {"Upper", bin + "/Upper"},
        {"upper", std::nullopt}, // case matters on PATH
        {"TOOL", std::nullopt},  // and in the working directory
        {"NOTES.TXT", std::nullopt},
        {"mixed.txt", std::nullopt},
        {"./NOTES.TXT", std::nullopt},
        {"doc", std::nullopt}, // not a program on PATH, not a document here
        {"dir", std::nullopt}, // directories are neither
        {"./dir", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::FindProgramOrDocument(c.name, work), c.found) << c.name;

    EXPECT_TRUE(platform::IsExecutableOnlyInDirectory("local", work));
    EXPECT_FALSE(platform::IsExecutableOnlyInDirectory("tool", work));
    EXPECT_FALSE(platform::IsExecutableOnlyInDirectory("notes.txt", work));
}

TEST_F(ProgramSearch, PathEntriesThatMeanTheCurrentDirectoryAreSkipped)
{
    const fs::path previous = fs::current_path();
    fs::current_path(work);
    for (const char* entries : {"", ":", ".", "::.", "../work"}) {
        const EnvironmentOverride relativePath("PATH", std::string(entries) + ":" + bin);
        EXPECT_EQ(platform::FindProgramOrDocument("local", ""), std::nullopt) << entries;
        EXPECT_EQ(platform::FindProgramOrDocument("tool", ""), bin + "/tool") << entries;
        EXPECT_EQ(platform::FindProgramOrDocument("notes.txt", ""), work + "/notes.txt") << entries;
    }
    fs::current_path(previous);
}

TEST_F(ProgramSearch, AnUnsetPathIsTheSystemsDefault)
{
    ::unsetenv("PATH");
    const auto shell = platform::FindExecutableOnPath("sh");
    ASSERT_TRUE(shell.has_value());
    EXPECT_TRUE(*shell == "/bin/sh" || *shell == "/usr/bin/sh") << *shell;
}

} // namespace
