// A kelvane.ini that another program or another launcher changed since this one read or wrote it
// is replaced only when the user agrees; a file nobody else touched is saved without a question.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "launcher/applist/settings.h"
#include "tests/launcher/applist/settings_fixture.h"

namespace settings_test {
namespace {

constexpr char ReplaceQuestion[] = "kelvane.ini Was Changed Since Kelvane Read It. Replace It With This List?";

class SettingsSharing : public SettingsTest {
protected:
    std::vector<std::string> commandLines() const
    {
        std::vector<std::string> apps;
        for (const auto& line : sectionLines("Applications"))
            if (line.rfind("App", 0) == 0)
                apps.push_back(line.substr(line.find('=') + 1));
        return apps;
    }
    std::size_t questions() const
    {
        std::size_t count = 0;
        for (const auto& box : boxes)
            count += box.text == ReplaceQuestion ? 1 : 0;
        return count;
    }
};

TEST_F(SettingsSharing, WhatAnotherProgramDoesToTheFileIsReplacedOnlyOnYes)
{
    struct Case {
        const char* name;
        const char* fileAtLoad; // null: no file
        std::function<void(const std::filesystem::path& ini)> change;
        bool asks;
    };
    // A nanosecond after the file it replaces was written, however coarse the clock that stamps files.
    const auto rewrite = [](const char* text) {
        return [text](const std::filesystem::path& ini) {
            const auto before = std::filesystem::exists(ini) ? std::filesystem::last_write_time(ini)
                                                             : std::filesystem::file_time_type::clock::now();
            WriteTextFile(ini, text);
            std::filesystem::last_write_time(ini, before + std::chrono::nanoseconds(1));
        };
    };
    const Case cases[] = {
        {"untouched", "[Applications]\nApp1=a\n", [](const std::filesystem::path&) {}, false},
        {"no file, none made", nullptr, [](const std::filesystem::path&) {}, false},
        {"rewritten in place at the same size", "[Applications]\nApp1=a\n", rewrite("[Applications]\nApp1=b\n"), true},
        {"replaced by another file", "[Applications]\nApp1=a\n",
            [](const std::filesystem::path& ini) {
                WriteTextFile(ini.string() + ".new", "[Applications]\nApp1=b\n");
                std::filesystem::rename(ini.string() + ".new", ini);
            },
            true},
        {"made after the load", nullptr, rewrite("[Applications]\nApp1=b\n"), true},
        {"removed", "[Applications]\nApp1=a\n", [](const std::filesystem::path& ini) { std::filesystem::remove(ini); },
            true},
    };
    for (const Case& c : cases) {
        for (const int answer : {IDNO, IDYES}) {
            SCOPED_TRACE(testing::Message() << c.name << (answer == IDYES ? ", Yes" : ", No"));
            freeRecords();
            boxes.clear();
            std::filesystem::remove_all(windowsDirectory());
            std::filesystem::create_directories(windowsDirectory());
            if (c.fileAtLoad)
                writeIni(c.fileAtLoad);
            LoadSettings(manager);
            c.change(iniPath());
            const bool existed = std::filesystem::exists(iniPath());
            const std::string before = existed ? ReadTextFile(iniPath()) : "";
            append("mine", "", "Mine", 1, 1, "", 0);
            questionAnswer = answer;

            SaveSettings(manager);

            ASSERT_EQ(questions(), c.asks ? 1u : 0u);
            if (c.asks) {
                EXPECT_EQ(boxes[0].owner, manager);
                EXPECT_EQ(boxes[0].caption, "Kelvane");
                EXPECT_EQ(boxes[0].style, MB_YESNO);
            }
            const bool replaced = !c.asks || answer == IDYES;
            EXPECT_EQ(SettingsChanged, replaced ? 0 : 1);
            if (replaced) {
                EXPECT_EQ(commandLines().back(), "mine");
                // The launcher knows the file it wrote: the next save asks nothing.
                SaveSettings(manager);
                EXPECT_EQ(questions(), c.asks ? 1u : 0u);
            } else {
                EXPECT_EQ(std::filesystem::exists(iniPath()), existed);
                EXPECT_EQ(existed ? ReadTextFile(iniPath()) : "", before) << "No keeps the file";
                SaveSettings(manager);
                EXPECT_EQ(questions(), 2u) << "and the next save asks again";
            }
        }
    }
}

TEST_F(SettingsSharing, TwoLaunchersOfOneFileNeverDropEachOthersEntriesUnasked)
{
    writeIni("[Applications]\nApp1=shared\n[Other]\nKey=kept\n");
    ASSERT_EQ(LoadSettings(manager), 1);
    // Launcher B: another process that loaded the same file; it adds an entry and saves.
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        append("fromB", "", "B", 20, 20, "", 0);
        SaveSettings(manager);
        ::_exit(boxes.empty() && SettingsChanged == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(other, &status, 0), other);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "B saved without a question";
    ASSERT_EQ(commandLines(), (std::vector<std::string>{"shared", "fromB"}));

    // Launcher A adds its own entry: its save asks, and No keeps B's file.
    append("fromA", "", "A", 30, 30, "", 0);
    questionAnswer = IDNO;
    SaveSettings(manager);
    EXPECT_EQ(questions(), 1u);
    EXPECT_EQ(commandLines(), (std::vector<std::string>{"shared", "fromB"}));
    EXPECT_EQ(SettingsChanged, 1);

    // Yes replaces B's list with A's, other sections as B left them.
    questionAnswer = IDYES;
    SaveSettings(manager);
    EXPECT_EQ(questions(), 2u);
    EXPECT_EQ(commandLines(), (std::vector<std::string>{"shared", "fromA"}));
    EXPECT_EQ(sectionLines("Other"), std::vector<std::string>{"Key=kept"});
    EXPECT_EQ(SettingsChanged, 0);
}

} // namespace
} // namespace settings_test
