// Ardwick installing a 45 MB SZDD-compressed file (InstallFile: LZOpenFile, LZCopy into a
// staging file, the rename over the target), beside libmspack's own expansion of the same file
// through its default file system followed by one fsync of the result, in the same run. The
// sample is made once with mscompress and kept in the temporary directory for later runs.
#include <fcntl.h>
#include <mspack.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "benchmarks/ratio_reporter.h"
#include "installer/install_file.h"

namespace {

constexpr std::size_t sampleSize = 42 * 1000 * 1000;

std::string fileText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Mostly pseudo-random bytes (stored as literals) with some repeating text (back references):
// a program file compresses about this badly.
void writeSampleContent(const std::filesystem::path& path)
{
    std::mt19937 generator(40);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    constexpr std::string_view text = "Kelvane launches programs from the desktop. ";
    std::string block;
    for (std::size_t written = 0; written < sampleSize; written += block.size()) {
        block.clear();
        if (generator() % 5 == 0)
            block = text;
        else
            for (int i = 0; i < 160; ++i)
                block.push_back(static_cast<char>(generator() & 0xFF));
        out.write(block.data(), static_cast<std::streamsize>(std::min(block.size(), sampleSize - written)));
    }
}

// The compressed sample under its plain name, as an installation disk carries it.
std::filesystem::path compressedSample()
{
    const auto path
        = std::filesystem::temp_directory_path() / ("kelvane-expansion-sample-" + std::to_string(sampleSize));
    if (std::filesystem::exists(path))
        return path;
    std::cerr << "Making the compressed sample " << path << " with mscompress (once; this takes a minute)\n";
    const auto plain = path.string() + ".plain";
    writeSampleContent(plain);
    const std::string command = "mscompress '" + plain + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        return {};
    std::filesystem::remove(plain);
    std::filesystem::rename(plain + "_", path);
    return path;
}

// A directory of the run's own to install into, removed at the end.
class TargetDirectory {
public:
    TargetDirectory()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kelvane-expansion-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~TargetDirectory()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TargetDirectory(const TargetDirectory&) = delete;
    TargetDirectory& operator=(const TargetDirectory&) = delete;

    std::string file(const char* name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

bool expandWithLibmspack(const std::string& source, const std::string& target)
{
    struct Destroyer {
        void operator()(msszdd_decompressor* decompressor) const { mspack_destroy_szdd_decompressor(decompressor); }
    };
    const std::unique_ptr<msszdd_decompressor, Destroyer> decompressor(mspack_create_szdd_decompressor(nullptr));
    if (!decompressor || decompressor->decompress(decompressor.get(), source.c_str(), target.c_str()) != MSPACK_ERR_OK)
        return false;
    const int descriptor = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = descriptor >= 0 && ::fsync(descriptor) == 0;
    if (descriptor >= 0)
        ::close(descriptor);
    return synced;
}

void BM_ArdwickInstall(benchmark::State& state)
{
    const auto sample = compressedSample();
    TargetDirectory target;
    const auto installed = target.file("kelvane.exe");
    const auto expected = target.file("expected");
    if (sample.empty() || !expandWithLibmspack(sample, expected)) {
        state.SkipWithError("no compressed sample (is mscompress installed?)");
        return;
    }
    for (auto _ : state) {
        if (InstallFile(sample.c_str(), installed.c_str(), 0755) != 1) {
            state.SkipWithError("the installation failed");
            return;
        }
    }
    if (fileText(installed) != fileText(expected))
        state.SkipWithError("the installed file differs from libmspack's expansion");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(expected)));
}

void BM_LibmspackExpandAndSync(benchmark::State& state)
{
    const auto sample = compressedSample();
    TargetDirectory target;
    const auto expanded = target.file("kelvane.exe");
    for (auto _ : state) {
        if (sample.empty() || !expandWithLibmspack(sample, expanded)) {
            state.SkipWithError("libmspack could not expand the sample");
            return;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(expanded)));
}

void configure(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();
}

BENCHMARK(BM_ArdwickInstall)->Apply(configure);
BENCHMARK(BM_LibmspackExpandAndSync)->Apply(configure);

} // namespace

int main(int argc, char** argv)
{
    yardstick::RatioReporter reporter("Ratio (medians of the repetitions)",
        {{"Ardwick installing / libmspack expanding and syncing", "BM_ArdwickInstall", "BM_LibmspackExpandAndSync",
            1.5}});
    return yardstick::RunWithRatios(argc, argv, reporter);
}
