/*
 * Probes and creates the target directory with opendir and mkdir, after passing the typed entry
 * through HostDirectoryName.
 */
#include "installer/target_directory.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <memory>
#include <string>

#include "installer/install_paths.h"

namespace ardwick {
namespace {

struct DirectoryCloser {
    void operator()(DIR* directory) const { ::closedir(directory); }
};

} // namespace

DirectoryListing TryListDirectory(const char* entry)
{
    const std::string name = HostDirectoryName(entry);
    const std::unique_ptr<DIR, DirectoryCloser> listing(::opendir(name.c_str()));
    if (listing)
        return DirectoryListing::Listed;
    return errno == ENOENT ? DirectoryListing::Missing : DirectoryListing::OtherFailure;
}

// With a missing parent directory TryListDirectory reports Missing, yet mkdir fails too and this
// returns false. The umask can clear some of the mode bits.
bool MakeDirectory(const char* entry) { return ::mkdir(HostDirectoryName(entry).c_str(), 0755) == 0; }

} // namespace ardwick
