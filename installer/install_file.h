#pragma once
// Copying one file of the installation into the target directory, expanding it when it was
// stored compressed.

#include <sys/types.h>

// Copies source to target and returns 1, or returns 0 when the file was not copied (the reason
// goes to stderr). The source may be a plain file or a compressed one under its plain name; the
// target gets the expanded content and the given permission bits less the umask, whatever the
// source's. A failed copy leaves an existing target untouched and no partial file behind. A
// target that its owner may not write (read-only) is not replaced. A target that is the source
// itself is safe: the source is read whole before its name is given to the copy.
int InstallFile(const char* source, const char* target, mode_t permissions);
