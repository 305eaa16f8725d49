#pragma once
// The local files a drag carries, read from its text/uri-list (XDND and every other drag source
// on the desktop offer dropped files that way).

#include <string>
#include <vector>

class QMimeData;

namespace platform::host {

// The paths of the drag's file URIs that name files on this machine (no host, "localhost" or
// this machine's name), in the drag's order, exactly as the file system has them: the
// percent-encoding is undone byte for byte, whatever characters the names hold. Remote URIs and
// other URIs are left out.
std::vector<std::string> LocalFilesOf(const QMimeData& data);

} // namespace platform::host
