#pragma once
// Files for LZ expansion tests: a scratch directory, sample contents, SZDD files made by the
// real compressor (mscompress) and libmspack's own expansion to check results against.

#include <mspack.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace szdd_fixture {

// A fresh directory under the system's temporary directory, removed with everything in it.
class ScratchDirectory {
public:
    ScratchDirectory()
    {
        std::string name = (std::filesystem::temp_directory_path() / "lz-test-XXXXXX").string();
        if (::mkdtemp(name.data()))
            path_ = std::filesystem::canonical(name).string();
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    ~ScratchDirectory()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::string& Path() const { return path_; }
    std::string File(std::string_view name) const { return path_ + "/" + std::string(name); }

    // The names in the directory (or one of its subdirectories), sorted.
    std::set<std::string> Entries(std::string_view subdirectory = {}) const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(File(subdirectory)))
            names.insert(entry.path().filename().string());
        return names;
    }

private:
    std::string path_;
};

inline void WriteBytes(const std::string& path, std::string_view bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::optional<std::string> ReadBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Repeating text (which the compressor shortens into back references) interleaved with
// pseudo-random bytes (which it stores as literals), size bytes in all.
inline std::string SampleContent(std::size_t size)
{
    std::mt19937 generator(static_cast<std::uint32_t>(size));
    std::string content;
    content.reserve(size);
    constexpr std::string_view text = "Kelvane launches programs from the desktop. ";
    while (content.size() < size) {
        if ((generator() & 1) == 0)
            content.append(text.substr(0, std::min(text.size(), size - content.size())));
        else
            for (int i = 0; i < 37 && content.size() < size; ++i)
                content.push_back(static_cast<char>(generator() & 0xFF));
    }
    return content;
}

// Compresses the file with mscompress, which writes NAME_, and puts the compressed file in
// place of the original under the plain name, as an installation disk carries it.
inline bool CompressInPlace(const std::string& path)
{
    const std::string command = "mscompress '" + path + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        return false;
    std::error_code error;
    std::filesystem::rename(path + "_", path, error);
    return !error;
}

// Writes content to path as an SZDD file made by mscompress.
inline bool WriteCompressed(const std::string& path, std::string_view content)
{
    WriteBytes(path, content);
    return CompressInPlace(path);
}

// The expanded length in an SZDD header, and the file with another length put there. The
// header is 14 bytes: signature (8), compression method 'A' (1), the name's missing
// character (1), expanded length (4, little-endian).
inline std::uint32_t ExpandedLength(const std::string& szdd)
{
    std::uint32_t length = 0;
    for (int i = 13; i >= 10; --i)
        length = (length << 8) | static_cast<unsigned char>(szdd.at(static_cast<std::size_t>(i)));
    return length;
}

inline std::string WithExpandedLength(std::string szdd, std::uint32_t length)
{
    for (std::size_t i = 0; i < 4; ++i)
        szdd.at(10 + i) = static_cast<char>((length >> (8 * i)) & 0xFF);
    return szdd;
}

// Ways an SZDD file arrives damaged.
enum class Damage {
    CutInHeader,       // only the signature and part of the header are left
    CutInData,         // the compressed data stops halfway
    LengthOverstated,  // the header promises one byte more than the data holds
    UnknownMethod,     // a compression method other than 'A'
    LengthUnderstated, // the header promises one byte less than the data holds
    LengthZero,        // the header promises an empty file in front of the whole data
};

inline std::string Damaged(std::string szdd, Damage damage)
{
    switch (damage) {
    case Damage::CutInHeader: szdd.resize(11); break;
    case Damage::CutInData: szdd.resize(14 + (szdd.size() - 14) / 2); break;
    case Damage::LengthOverstated: {
        // Read before the move: the order in which arguments are evaluated is unspecified.
        const auto overstated = ExpandedLength(szdd) + 1;
        szdd = WithExpandedLength(std::move(szdd), overstated);
        break;
    }
    case Damage::UnknownMethod: szdd[8] = 'B'; break;
    case Damage::LengthUnderstated: szdd = WithExpandedLength(szdd, ExpandedLength(szdd) - 1); break;
    case Damage::LengthZero: szdd = WithExpandedLength(szdd, 0); break;
    }
    return szdd;
}

// libmspack's own expansion of an SZDD file, through its default file system.
inline std::optional<std::string> ExpandedByLibmspack(const std::string& path, const std::string& scratchFile)
{
    struct Destroyer {
        void operator()(msszdd_decompressor* decompressor) const { mspack_destroy_szdd_decompressor(decompressor); }
    };
    const std::unique_ptr<msszdd_decompressor, Destroyer> decompressor(mspack_create_szdd_decompressor(nullptr));
    if (!decompressor
        || decompressor->decompress(decompressor.get(), path.c_str(), scratchFile.c_str()) != MSPACK_ERR_OK)
        return std::nullopt;
    return ReadBytes(scratchFile);
}

} // namespace szdd_fixture
