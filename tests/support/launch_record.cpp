#include "tests/support/launch_record.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace test {

std::optional<LaunchRecord> AwaitLaunchRecord(const std::string& file)
{
    // The program renames its record into place once written whole.
    for (int attempt = 0; attempt < 1000 && !std::filesystem::exists(file); ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream input(file, std::ios::binary);
    if (!input)
        return std::nullopt;
    const std::string text{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
    std::vector<std::string> fields;
    for (std::size_t start = 0, end = 0; (end = text.find('\0', start)) != std::string::npos; start = end + 1)
        fields.push_back(text.substr(start, end - start));
    if (fields.size() < 4)
        return std::nullopt;
    return LaunchRecord{fields[0], std::stoi(fields[1]), std::stoi(fields[2]), fields[3],
        std::vector<std::string>(fields.begin() + 4, fields.end())};
}

} // namespace test
