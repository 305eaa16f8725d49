// LoadSettings and SaveSettings at 100, 1,000 and 10,000 entries, beside two yardsticks
// measured in the same run: one parse of the same kelvane.ini by libinih (for the load) and one
// synced write of the same bytes (for the save). The host does nothing on UM_CREATEBUTTON and
// the records have no buttons, so what is measured is the settings code and the profile calls.
// The run ends with the ratios and their goals: each procedure against its yardstick, and each
// count of entries against the count ten times smaller.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "benchmarks/ratio_reporter.h"
#include "benchmarks/yardsticks.h"
#include "launcher/applist/app_data_memory.h"
#include "launcher/applist/array.h"
#include "launcher/applist/fixed_text.h"
#include "launcher/applist/settings.h"
#include "launcher/manager/manager_ids.h"
#include "launcher/shell/program_state.h"
#include "platform/base/values/window_styles.h"
#include "platform/kernel/profile.h"
#include "platform/user/messages.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"

namespace {

constexpr int EntryCounts[] = {100, 1000, 10000};

std::string fileText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// What the manager dialog gives the two procedures: a Windows directory of the run's own, the
// list, a host that makes no buttons, and a manager with a program box that lists nothing.
class Surroundings {
public:
    Surroundings()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kelvane-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            directory_ = pattern;
        ::setenv("WINDIR", directory_.c_str(), 1);
        AppList = list_.get();
        // A file of another directory, as an earlier run left it known, would make a save ask.
        SettingsFileState.reset();
        registerClass("SettingsBenchmarkHost");
        registerClass("SettingsBenchmarkManager");
        registerClass("SettingsBenchmarkProgramBox");
        host_ = CreateWindow("SettingsBenchmarkHost", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
        manager
            = CreateWindow("SettingsBenchmarkManager", "", WS_POPUP, 0, 0, 10, 10, host_, nullptr, nullptr, nullptr);
        CreateWindow("SettingsBenchmarkProgramBox", "", WS_CHILD, 0, 0, 10, 10, manager,
            reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(IDC_PROGRAM)), nullptr, nullptr);
    }
    ~Surroundings()
    {
        freeRecords();
        AppList = nullptr;
        DestroyWindow(host_);
        platform::FlushProfileWrites();
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }
    Surroundings(const Surroundings&) = delete;
    Surroundings& operator=(const Surroundings&) = delete;

    std::filesystem::path ini() const { return directory_ / "kelvane.ini"; }

    void fill(int count)
    {
        for (int n = 1; n <= count; ++n) {
            OwnedAppData record(AllocateAppData());
            const auto number = std::to_string(n);
            CopyToField(record->CommandLine,
                "/usr/local/bin/program" + number + " --open /home/user/document" + number + ".txt");
            CopyToField(record->Title, "Program " + number);
            CopyToField(record->WorkDir, "/home/user/work" + number);
            CopyToField(record->IconFile, "/usr/share/icons/program" + number + ".ico");
            record->ButtonX = static_cast<std::int16_t>(n % 1000 - 20);
            record->ButtonY = static_cast<std::int16_t>(n * 7 % 700);
            record->IconIndex = static_cast<std::int16_t>(n % 3);
            AppList->Add(record.release());
        }
    }

    void freeRecords()
    {
        for (LONG slot = 0; slot < AppList->Count(); ++slot)
            FreeAppData(static_cast<AppData*>(AppList->At(slot)));
        list_ = std::make_unique<ARRAY>(10, 5);
        AppList = list_.get();
    }

    // A settings file of count entries on disk, as a save of an earlier session left it.
    std::string saveFileOf(int count)
    {
        fill(count);
        SaveSettings(manager);
        platform::FlushProfileWrites();
        freeRecords();
        return fileText(ini());
    }

    HWND manager = nullptr;

private:
    static void registerClass(LPCSTR name)
    {
        WNDCLASS windowClass;
        windowClass.lpfnWndProc = &DefWindowProc;
        windowClass.lpszClassName = name;
        RegisterClass(&windowClass);
    }

    std::filesystem::path directory_;
    std::unique_ptr<ARRAY> list_ = std::make_unique<ARRAY>(10, 5);
    HWND host_ = nullptr;
};

// Puts the file back with a modification time an hour ago (a different one each time), as a
// file saved in an earlier session, and starts the next turn of the message loop: the next
// read parses it again, as at start-up.
void restoreAsOfAnEarlierSession(const std::filesystem::path& path, const std::string& text, int iteration)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    std::filesystem::last_write_time(path,
        std::filesystem::file_time_type::clock::now() - std::chrono::hours(1) + std::chrono::seconds(iteration % 1000));
    platform::FlushProfileWrites();
}

void BM_LoadSettings(benchmark::State& state)
{
    Surroundings surroundings;
    const auto text = surroundings.saveFileOf(static_cast<int>(state.range(0)));
    int iteration = 0;
    for (auto _ : state) {
        state.PauseTiming();
        surroundings.freeRecords();
        restoreAsOfAnEarlierSession(surroundings.ini(), text, ++iteration);
        state.ResumeTiming();
        benchmark::DoNotOptimize(LoadSettings(surroundings.manager));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// The load at start-up right after the file was written (a session that saved and ended a
// moment ago, or another program that wrote it): its modification time is that of now.
void BM_LoadSettingsJustWritten(benchmark::State& state)
{
    Surroundings surroundings;
    const auto text = surroundings.saveFileOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        surroundings.freeRecords();
        std::ofstream(surroundings.ini(), std::ios::binary | std::ios::trunc) << text;
        platform::FlushProfileWrites();
        state.ResumeTiming();
        benchmark::DoNotOptimize(LoadSettings(surroundings.manager));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_InihParse(benchmark::State& state)
{
    Surroundings surroundings;
    surroundings.saveFileOf(static_cast<int>(state.range(0)));
    const auto path = surroundings.ini().string();
    for (auto _ : state)
        yardstick::ParseWithInih(path);
}

// A save as the user asks for it: SaveSettings, then the end of the burst that puts it on disk.
void BM_SaveSettings(benchmark::State& state)
{
    Surroundings surroundings;
    surroundings.fill(static_cast<int>(state.range(0)));
    SaveSettings(surroundings.manager);
    platform::FlushProfileWrites();
    for (auto _ : state) {
        SaveSettings(surroundings.manager);
        platform::FlushProfileWrites();
    }
    state.SetBytesProcessed(
        static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(surroundings.ini())));
}

void BM_SyncedWrite(benchmark::State& state)
{
    Surroundings surroundings;
    const auto text = surroundings.saveFileOf(static_cast<int>(state.range(0)));
    const auto path = (surroundings.ini().parent_path() / "yardstick.ini").string();
    for (auto _ : state)
        yardstick::WriteSynced(path, text);
}

void registerAtEveryCount(benchmark::internal::Benchmark* benchmark)
{
    for (const int count : EntryCounts)
        benchmark->Arg(count);
    benchmark->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_LoadSettings)->Apply(registerAtEveryCount);
BENCHMARK(BM_LoadSettingsJustWritten)->Apply(registerAtEveryCount);
BENCHMARK(BM_InihParse)->Apply(registerAtEveryCount);
BENCHMARK(BM_SaveSettings)->Apply(registerAtEveryCount);
BENCHMARK(BM_SyncedWrite)->Apply(registerAtEveryCount);

} // namespace

int main(int argc, char** argv)
{
    // Windows are made, but never shown: Qt's offscreen platform serves unless told otherwise.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::vector<yardstick::Ratio> ratios;
    for (const int count : EntryCounts) {
        const auto at = "/" + std::to_string(count);
        const double loadGoal = count == 10000 ? 1.5 : 0;
        ratios.push_back({"LoadSettings / libinih parse at " + std::to_string(count), "BM_LoadSettings" + at,
            "BM_InihParse" + at, loadGoal});
        ratios.push_back({"LoadSettings of a file just written / libinih parse at " + std::to_string(count),
            "BM_LoadSettingsJustWritten" + at, "BM_InihParse" + at, loadGoal});
        ratios.push_back({"SaveSettings / synced write at " + std::to_string(count), "BM_SaveSettings" + at,
            "BM_SyncedWrite" + at, count == 10000 ? 2.0 : 0.0});
    }
    // Linear: ten times the entries take about ten times as long (12 leaves room for the caches;
    // at 10,000 entries the file no longer fits them, so that step has no goal).
    ratios.push_back({"LoadSettings at 1000 / at 100", "BM_LoadSettings/1000", "BM_LoadSettings/100", 12});
    ratios.push_back({"LoadSettings at 10000 / at 1000", "BM_LoadSettings/10000", "BM_LoadSettings/1000"});
    ratios.push_back({"SaveSettings at 1000 / at 100", "BM_SaveSettings/1000", "BM_SaveSettings/100", 12});
    ratios.push_back({"SaveSettings at 10000 / at 1000", "BM_SaveSettings/10000", "BM_SaveSettings/1000"});
    yardstick::RatioReporter reporter("Ratios (medians when repeated: --benchmark_repetitions=9)", std::move(ratios));
    return yardstick::RunWithRatios(argc, argv, reporter);
}
