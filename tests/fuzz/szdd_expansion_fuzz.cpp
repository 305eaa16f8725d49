// SZDD expansion over any bytes, through memory files: an expansion that succeeds has written
// exactly the length the header gives, and that is what it reports.

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/base/descriptor_io.h"
#include "platform/base/unique_fd.h"
#include "platform/lzexpand/szdd_expansion.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// The usual header is 14 bytes with the length at 10; the QBasic variant's ("SZ " then
// 88 F0 27 33 D1) 12 bytes with the length at 8.
std::optional<std::uint32_t> HeaderLength(const std::uint8_t* data, std::size_t size)
{
    const std::size_t lengthField = size >= 3 && data[2] == ' ' ? 8 : 10;
    if (size < lengthField + 4)
        return std::nullopt;
    std::uint32_t length = 0;
    for (std::size_t i = 4; i-- > 0;)
        length = length << 8 | data[lengthField + i];
    return length;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const platform::UniqueFd source(::memfd_create("szdd-source", MFD_CLOEXEC));
    const platform::UniqueFd destination(::memfd_create("szdd-destination", MFD_CLOEXEC));
    fuzz::Require(source && destination && platform::WriteBlock(source.get(), data, size), "memory files");
    fuzz::Require(::lseek(source.get(), 0, SEEK_SET) == 0, "memory files");
    if (!platform::HasSzddSignature(source.get()))
        return 0;
    const auto expanded = platform::ExpandSzdd(source.get(), destination.get());
    if (expanded < 0)
        return 0;
    struct stat written {};
    fuzz::Require(::fstat(destination.get(), &written) == 0 && written.st_size == expanded,
        "the size reported is the size written");
    fuzz::Require(HeaderLength(data, size) == static_cast<std::uint32_t>(expanded), "the size written is the header's");
    return 0;
}
