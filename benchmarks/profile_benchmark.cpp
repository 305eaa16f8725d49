// The settings file's load and save through the profile calls, at 100, 1,000 and 10,000
// entries of section [Applications] in kelvane.ini, beside two yardsticks measured in the same
// run: one parse of the same file by libinih (for the load) and one synced write of the same
// bytes (for the save). The load is also measured beside the parse, one after the other in each
// iteration. The run ends with the ratios and their goals.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "benchmarks/ratio_reporter.h"
#include "benchmarks/yardsticks.h"
#include "platform/kernel/profile.h"

namespace {

constexpr const char* iniName = "kelvane.ini";
constexpr const char* section = "Applications";
constexpr const char* missingMark = "|+_)~~";
constexpr const char* besideInihCounter = "profile_calls_per_inih";

// The seven keys of one entry and their values, in the order the load reads them.
struct Entry {
    std::string appKey, titleKey, workDirKey, buttonXKey, buttonYKey, iconFileKey, iconIndexKey;
    std::string app, title, workDir, buttonX, buttonY, iconFile, iconIndex;
};

std::vector<Entry> makeEntries(int count)
{
    std::vector<Entry> entries;
    for (int n = 1; n <= count; ++n) {
        const auto number = std::to_string(n);
        entries.push_back({
            "App" + number,
            "Title" + number,
            "WorkDir" + number,
            "ButtonX" + number,
            "ButtonY" + number,
            "IconFile" + number,
            "IconIndex" + number,
            "/usr/local/bin/program" + number + " --open /home/user/document" + number + ".txt",
            "Program " + number,
            "/home/user/work" + number,
            std::to_string(n % 1000 - 20),
            std::to_string(n * 7 % 700),
            "/usr/share/icons/program" + number + ".ico",
            std::to_string(n % 3),
        });
    }
    return entries;
}

// A Windows directory of its own for the run, removed at the end.
class ScratchWindowsDirectory {
public:
    ScratchWindowsDirectory()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kelvane-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            path_ = pattern;
        ::setenv("WINDIR", path_.c_str(), 1);
    }
    ~ScratchWindowsDirectory()
    {
        platform::FlushProfileWrites();
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::filesystem::path ini() const { return path_ / iniName; }
    std::filesystem::path other() const { return path_ / "yardstick.ini"; }

private:
    std::filesystem::path path_;
};

void save(const std::vector<Entry>& entries)
{
    WritePrivateProfileString(section, nullptr, nullptr, iniName);
    for (const auto& entry : entries) {
        WritePrivateProfileString(section, entry.appKey.c_str(), entry.app.c_str(), iniName);
        WritePrivateProfileString(section, entry.workDirKey.c_str(), entry.workDir.c_str(), iniName);
        WritePrivateProfileString(section, entry.titleKey.c_str(), entry.title.c_str(), iniName);
        WritePrivateProfileString(section, entry.buttonXKey.c_str(), entry.buttonX.c_str(), iniName);
        WritePrivateProfileString(section, entry.buttonYKey.c_str(), entry.buttonY.c_str(), iniName);
        WritePrivateProfileString(section, entry.iconFileKey.c_str(), entry.iconFile.c_str(), iniName);
        WritePrivateProfileString(section, entry.iconIndexKey.c_str(), entry.iconIndex.c_str(), iniName);
    }
    platform::FlushProfileWrites();
}

void load(const std::vector<Entry>& entries)
{
    char buffer[128];
    for (const auto& entry : entries) {
        GetPrivateProfileString(section, entry.appKey.c_str(), "+", buffer, sizeof buffer, iniName);
        GetPrivateProfileString(section, entry.titleKey.c_str(), missingMark, buffer, sizeof buffer, iniName);
        GetPrivateProfileString(section, entry.workDirKey.c_str(), missingMark, buffer, sizeof buffer, iniName);
        benchmark::DoNotOptimize(GetPrivateProfileInt(section, entry.buttonXKey.c_str(), 10, iniName));
        benchmark::DoNotOptimize(GetPrivateProfileInt(section, entry.buttonYKey.c_str(), 10, iniName));
        GetPrivateProfileString(section, entry.iconFileKey.c_str(), missingMark, buffer, sizeof buffer, iniName);
        benchmark::DoNotOptimize(GetPrivateProfileInt(section, entry.iconIndexKey.c_str(), 0, iniName));
        benchmark::DoNotOptimize(buffer);
    }
}

std::string fileText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Rewrites the file as another program would, so the next read must parse it again. With
// lastChangedLongAgo the file gets a modification time an hour back (each time a different
// one), as a settings file saved in an earlier session has; otherwise it keeps the present one.
void changeBehindTheProfileCalls(const std::filesystem::path& path, const std::string& text, bool lastChangedLongAgo,
    int iteration)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    if (lastChangedLongAgo)
        std::filesystem::last_write_time(path,
            std::filesystem::file_time_type::clock::now() - std::chrono::hours(1)
                + std::chrono::seconds(iteration % 1000));
    // The next turn of the message loop: the file is looked at on disk again.
    platform::FlushProfileWrites();
}

void loadCold(benchmark::State& state, bool lastChangedLongAgo)
{
    ScratchWindowsDirectory directory;
    const auto entries = makeEntries(static_cast<int>(state.range(0)));
    save(entries);
    const auto text = fileText(directory.ini());
    int iteration = 0;
    for (auto _ : state) {
        state.PauseTiming();
        changeBehindTheProfileCalls(directory.ini(), text, lastChangedLongAgo, ++iteration);
        state.ResumeTiming();
        load(entries);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// The load at start-up: the first read of a file saved in an earlier session.
void BM_ProfileLoadCold(benchmark::State& state) { loadCold(state, true); }

// The same load of a file changed within the last two seconds, which is looked at on disk on
// every read.
void BM_ProfileLoadColdJustChanged(benchmark::State& state) { loadCold(state, false); }

// The same load and one libinih parse of the same file, one after the other in every iteration,
// so that both meet the same load of a shared machine, which changes from one minute to the
// next; the counter is the ratio of their summed times.
void loadColdBesideInih(benchmark::State& state, bool lastChangedLongAgo)
{
    using Clock = std::chrono::steady_clock;
    ScratchWindowsDirectory directory;
    const auto entries = makeEntries(static_cast<int>(state.range(0)));
    save(entries);
    const auto text = fileText(directory.ini());
    const auto path = directory.ini().string();
    Clock::duration profileCalls{};
    Clock::duration inih{};
    int iteration = 0;
    for (auto _ : state) {
        state.PauseTiming();
        changeBehindTheProfileCalls(directory.ini(), text, lastChangedLongAgo, ++iteration);
        state.ResumeTiming();
        const auto start = Clock::now();
        load(entries);
        const auto loaded = Clock::now();
        yardstick::ParseWithInih(path);
        inih += Clock::now() - loaded;
        profileCalls += loaded - start;
    }
    if (inih.count() > 0)
        state.counters[besideInihCounter]
            = static_cast<double>(profileCalls.count()) / static_cast<double>(inih.count());
}

void BM_ProfileLoadColdBesideInih(benchmark::State& state) { loadColdBesideInih(state, true); }
void BM_ProfileLoadColdJustChangedBesideInih(benchmark::State& state) { loadColdBesideInih(state, false); }

void BM_InihParse(benchmark::State& state)
{
    ScratchWindowsDirectory directory;
    const auto entries = makeEntries(static_cast<int>(state.range(0)));
    save(entries);
    const auto path = directory.ini().string();
    for (auto _ : state)
        yardstick::ParseWithInih(path);
}

void BM_ProfileSave(benchmark::State& state)
{
    ScratchWindowsDirectory directory;
    const auto entries = makeEntries(static_cast<int>(state.range(0)));
    save(entries);
    for (auto _ : state)
        save(entries);
    state.SetBytesProcessed(
        static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(directory.ini())));
}

void BM_SyncedWrite(benchmark::State& state)
{
    ScratchWindowsDirectory directory;
    const auto entries = makeEntries(static_cast<int>(state.range(0)));
    save(entries);
    const auto text = fileText(directory.ini());
    const auto path = directory.other().string();
    for (auto _ : state)
        yardstick::WriteSynced(path, text);
}

constexpr int EntryCounts[] = {100, 1000, 10000};

void registerAtEveryCount(benchmark::internal::Benchmark* benchmark)
{
    for (const int count : EntryCounts)
        benchmark->Arg(count);
    benchmark->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_ProfileLoadCold)->Apply(registerAtEveryCount);
BENCHMARK(BM_ProfileLoadColdJustChanged)->Apply(registerAtEveryCount);
BENCHMARK(BM_ProfileLoadColdBesideInih)->Apply(registerAtEveryCount);
BENCHMARK(BM_ProfileLoadColdJustChangedBesideInih)->Apply(registerAtEveryCount);
BENCHMARK(BM_InihParse)->Apply(registerAtEveryCount);
BENCHMARK(BM_ProfileSave)->Apply(registerAtEveryCount);
BENCHMARK(BM_SyncedWrite)->Apply(registerAtEveryCount);

} // namespace

int main(int argc, char** argv)
{
    std::vector<yardstick::Ratio> ratios;
    for (const int count : EntryCounts) {
        const auto at = "/" + std::to_string(count);
        const double loadGoal = count == 10000 ? 1.5 : 0;
        ratios.push_back({"Profile calls' load / libinih parse at " + std::to_string(count), "BM_ProfileLoadCold" + at,
            "BM_InihParse" + at, loadGoal});
        ratios.push_back({"Profile calls' load of a file just changed / libinih parse at " + std::to_string(count),
            "BM_ProfileLoadColdJustChanged" + at, "BM_InihParse" + at, loadGoal});
        ratios.push_back({"The same, each load beside a libinih parse in turn, at " + std::to_string(count),
            "BM_ProfileLoadColdBesideInih" + at, "", loadGoal, besideInihCounter});
        ratios.push_back(
            {"The same for a file just changed, each load beside a libinih parse in turn, at " + std::to_string(count),
                "BM_ProfileLoadColdJustChangedBesideInih" + at, "", loadGoal, besideInihCounter});
        // One call per key: what a program that saves key by key pays; the settings save writes
        // the section whole (settings_benchmark).
        ratios.push_back({"Profile calls' save key by key / synced write at " + std::to_string(count),
            "BM_ProfileSave" + at, "BM_SyncedWrite" + at});
    }
    yardstick::RatioReporter reporter("Ratios (medians when repeated: --benchmark_repetitions=9)", std::move(ratios));
    return yardstick::RunWithRatios(argc, argv, reporter);
}
