#include "platform/lzexpand/szdd_expansion.h"

#include <mspack.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/base/descriptor_io.h"
#include "platform/lzexpand/constants.h"

namespace platform {
namespace {

using Signature = std::array<unsigned char, 8>;
constexpr Signature usualSignature{'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33};
constexpr Signature qbasicSignature{'S', 'Z', ' ', 0x88, 0xF0, 0x27, 0x33, 0xD1};

// libmspack reads the compressed data a few kilobytes at a time and hands the expanded data
// over one byte at a time, so both sides go through a block of this size: one system call per
// block rather than one per read or per byte.
constexpr std::size_t blockSize = std::size_t{1024} * 1024;

using Block = std::unique_ptr<unsigned char[]>;

// The source as libmspack reads it: the descriptor's bytes from the block's unread part on.
struct SourceStream : mspack_file {
    int descriptor = -1;
    Block block = std::make_unique_for_overwrite<unsigned char[]>(blockSize);
    std::size_t next = 0; // the unread bytes are block[next, end)
    std::size_t end = 0;
};

// The destination as libmspack writes it: bytes gather in the block and go to the descriptor
// when it is full and at the end. It counts all it is given (expanded) and keeps nothing past
// the header's length.
struct DestinationStream : mspack_file {
    int descriptor = -1;
    off_t limit = 0;
    off_t written = 0;
    off_t expanded = 0;
    Block block = std::make_unique_for_overwrite<unsigned char[]>(blockSize);
    std::size_t filled = 0;

    bool flush()
    {
        const bool done = WriteBlock(descriptor, block.get(), filled);
        filled = 0;
        return done;
    }
};

// The file system libmspack works through for one expansion: opening for reading gives the
// source, opening for writing the destination. Both stay open; the names are only labels.
struct ExpansionSystem : mspack_system {
    SourceStream source;
    DestinationStream destination;
};

bool seekSource(SourceStream& source, off_t offset, int whence)
{
    if (whence == SEEK_CUR)
        offset -= static_cast<off_t>(source.end - source.next);
    source.next = source.end = 0;
    return ::lseek(source.descriptor, offset, whence) >= 0;
}

mspack_file* openStream(mspack_system* self, const char*, int mode)
{
    auto& system = *static_cast<ExpansionSystem*>(self);
    if (mode == MSPACK_SYS_OPEN_READ)
        return seekSource(system.source, 0, SEEK_SET) ? &system.source : nullptr;
    if (mode == MSPACK_SYS_OPEN_WRITE)
        return &system.destination;
    return nullptr;
}

void closeStream(mspack_file*) {}

int readStream(mspack_file* file, void* buffer, int bytes)
{
    auto& source = *static_cast<SourceStream*>(file);
    auto* out = static_cast<unsigned char*>(buffer);
    std::size_t done = 0;
    while (done < static_cast<std::size_t>(bytes)) {
        if (source.next == source.end) {
            const ssize_t count = ReadBlock(source.descriptor, source.block.get(), blockSize);
            if (count < 0)
                return -1;
            if (count == 0)
                break;
            source.next = 0;
            source.end = static_cast<std::size_t>(count);
        }
        const std::size_t taken = std::min(static_cast<std::size_t>(bytes) - done, source.end - source.next);
        std::memcpy(out + done, source.block.get() + source.next, taken);
        source.next += taken;
        done += taken;
    }
    return static_cast<int>(done);
}

int writeStream(mspack_file* file, void* buffer, int bytes)
{
    auto& destination = *static_cast<DestinationStream*>(file);
    const auto* in = static_cast<const unsigned char*>(buffer);
    destination.expanded += bytes;
    auto kept = static_cast<std::size_t>(std::clamp<off_t>(destination.limit - destination.written, 0, bytes));
    destination.written += static_cast<off_t>(kept);
    while (kept > 0) {
        if (destination.filled == blockSize && !destination.flush())
            return -1;
        const std::size_t taken = std::min(kept, blockSize - destination.filled);
        std::memcpy(destination.block.get() + destination.filled, in, taken);
        destination.filled += taken;
        in += taken;
        kept -= taken;
    }
    return bytes;
}

int seekStream(mspack_file* file, off_t offset, int mode)
{
    // Only the source is ever sought: libmspack writes the destination straight through.
    auto& source = *static_cast<SourceStream*>(file);
    const int whence = mode == MSPACK_SYS_SEEK_START ? SEEK_SET : mode == MSPACK_SYS_SEEK_CUR ? SEEK_CUR : SEEK_END;
    return seekSource(source, offset, whence) ? 0 : -1;
}

off_t tellStream(mspack_file* file)
{
    const auto& source = *static_cast<SourceStream*>(file);
    const off_t position = ::lseek(source.descriptor, 0, SEEK_CUR);
    return position < 0 ? position : position - static_cast<off_t>(source.end - source.next);
}

void ignoreMessage(mspack_file*, const char*, ...) {}

void* allocate(mspack_system*, std::size_t bytes) { return std::malloc(bytes); }

void release(void* memory) { std::free(memory); }

void copyMemory(void* source, void* destination, std::size_t bytes) { std::memcpy(destination, source, bytes); }

void prepare(ExpansionSystem& system, int source, int destination)
{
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
    case MSPACK_ERR_WRITE: return LZERROR_WRITE;
    case MSPACK_ERR_NOMEMORY: return LZERROR_GLOBALLOC;
    case MSPACK_ERR_DATAFORMAT: return LZERROR_UNKNOWNALG;
    default: return LZERROR_READ;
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
    ExpansionSystem system{};
    prepare(system, source, destination);
    const Decompressor decompressor = createDecompressor(system);
    if (!decompressor)
        return LZERROR_GLOBALLOC;
    const OpenHeader header(decompressor->open(decompressor.get(), "source"), HeaderCloser{decompressor.get()});
    if (!header)
        return lzErrorFor(decompressor->last_error(decompressor.get()));

    system.destination.limit = header->length;
    const int result = decompressor->extract(decompressor.get(), header.get(), "destination");
    // What was expanded before an error reaches the destination too, as it would unbuffered.
    const bool flushed = system.destination.flush();
    if (result != MSPACK_ERR_OK)
        return lzErrorFor(result);
    if (!flushed)
        return LZERROR_WRITE;
    if (system.destination.expanded != header->length)
        return LZERROR_READ;
    return system.destination.written;
}

} // namespace platform
