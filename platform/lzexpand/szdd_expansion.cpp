#include "platform/lzexpand/szdd_expansion.h"

#include <mspack.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/lzexpand/constants.h"
#include "platform/base/descriptor_io.h"

namespace platform {
namespace {

using Signature = std::array<unsigned char, 8>;
constexpr Signature usualSignature{'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33};
constexpr Signature qbasicSignature{'S', 'Z', ' ', 0x88, 0xF0, 0x27, 0x33, 0xD1};

// An open file as libmspack sees it: one of the two descriptors of an expansion. The
// destination counts all it is given (expanded) and keeps nothing past the header's length.
struct DescriptorStream : mspack_file {
    int descriptor = -1;
    off_t limit = 0;
    off_t written = 0;
    off_t expanded = 0;
};

// The file system libmspack works through for one expansion: opening for reading gives the
// source, opening for writing the destination. Both stay open; the names are only labels.
struct ExpansionSystem : mspack_system {
    DescriptorStream source;
    DescriptorStream destination;
};

mspack_file* openStream(mspack_system* self, const char*, int mode)
{
    auto& system = *static_cast<ExpansionSystem*>(self);
    if (mode == MSPACK_SYS_OPEN_READ)
        return ::lseek(system.source.descriptor, 0, SEEK_SET) == 0 ? &system.source : nullptr;
    if (mode == MSPACK_SYS_OPEN_WRITE)
        return &system.destination;
    return nullptr;
}

void closeStream(mspack_file*) {}

int readStream(mspack_file* file, void* buffer, int bytes)
{
    const auto& stream = *static_cast<DescriptorStream*>(file);
    return static_cast<int>(ReadBlock(stream.descriptor, buffer, static_cast<std::size_t>(bytes)));
}

int writeStream(mspack_file* file, void* buffer, int bytes)
{
    auto& stream = *static_cast<DescriptorStream*>(file);
    stream.expanded += bytes;
    const off_t kept = std::min<off_t>(bytes, stream.limit - stream.written);
    if (kept > 0 && !WriteBlock(stream.descriptor, buffer, static_cast<std::size_t>(kept)))
        return -1;
    stream.written += kept;
    return bytes;
}

int seekStream(mspack_file* file, off_t offset, int mode)
{
    const auto& stream = *static_cast<DescriptorStream*>(file);
    const int whence = mode == MSPACK_SYS_SEEK_START ? SEEK_SET : mode == MSPACK_SYS_SEEK_CUR ? SEEK_CUR : SEEK_END;
    return ::lseek(stream.descriptor, offset, whence) < 0 ? -1 : 0;
}

off_t tellStream(mspack_file* file)
{
    return ::lseek(static_cast<DescriptorStream*>(file)->descriptor, 0, SEEK_CUR);
}

void ignoreMessage(mspack_file*, const char*, ...) {}

void* allocate(mspack_system*, std::size_t bytes) { return std::malloc(bytes); }

void release(void* memory) { std::free(memory); }

void copyMemory(void* source, void* destination, std::size_t bytes) { std::memcpy(destination, source, bytes); }

ExpansionSystem expansionSystem(int source, int destination)
{
    ExpansionSystem system{};
    system.open = openStream;
    system.close = closeStream;
    system.read = readStream;
    system.write = writeStream;
    system.seek = seekStream;
    system.tell = tellStream;
    system.message = ignoreMessage;
    system.alloc = allocate;
    system.free = release;
    system.copy = copyMemory;
    system.null_ptr = nullptr;
    system.source.descriptor = source;
    system.destination.descriptor = destination;
    return system;
}

struct DecompressorDestroyer {
    void operator()(msszdd_decompressor* decompressor) const { mspack_destroy_szdd_decompressor(decompressor); }
};
using Decompressor = std::unique_ptr<msszdd_decompressor, DecompressorDestroyer>;

struct HeaderCloser {
    msszdd_decompressor* decompressor;
    void operator()(msszddd_header* header) const { decompressor->close(decompressor, header); }
};
using OpenHeader = std::unique_ptr<msszddd_header, HeaderCloser>;

// A decompressor working through system, or null when libmspack cannot be used.
Decompressor createDecompressor(ExpansionSystem& system)
{
    int selfTest = MSPACK_ERR_OK;
    MSPACK_SYS_SELFTEST(selfTest);
    if (selfTest != MSPACK_ERR_OK)
        return nullptr;
    return Decompressor(mspack_create_szdd_decompressor(&system));
}

std::int64_t lzErrorFor(int mspackError)
{
    switch (mspackError) {
    case MSPACK_ERR_WRITE:
        return LZERROR_WRITE;
    case MSPACK_ERR_NOMEMORY:
        return LZERROR_GLOBALLOC;
    case MSPACK_ERR_DATAFORMAT:
        return LZERROR_UNKNOWNALG;
    default:
        return LZERROR_READ;
    }
}

} // namespace

bool HasSzddSignature(int descriptor)
{
    Signature start{};
    return ::pread(descriptor, start.data(), start.size(), 0) == static_cast<ssize_t>(start.size())
        && (start == usualSignature || start == qbasicSignature);
}

std::int64_t ExpandSzdd(int source, int destination)
{
    ExpansionSystem system = expansionSystem(source, destination);
    const Decompressor decompressor = createDecompressor(system);
    if (!decompressor)
        return LZERROR_GLOBALLOC;
    const OpenHeader header(decompressor->open(decompressor.get(), "source"), HeaderCloser{decompressor.get()});
    if (!header)
        return lzErrorFor(decompressor->last_error(decompressor.get()));

    system.destination.limit = header->length;
    const int result = decompressor->extract(decompressor.get(), header.get(), "destination");
    if (result != MSPACK_ERR_OK)
        return lzErrorFor(result);
    if (system.destination.expanded != header->length)
        return LZERROR_READ;
    return system.destination.written;
}

} // namespace platform
