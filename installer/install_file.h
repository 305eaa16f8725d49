#pragma once
// Copying one file of the installation into the target directory, expanding it when it was
// stored compressed.

// Copies source to target and returns 1, or returns 0 when the file was not copied. The source
// may be a plain file or a compressed one under its plain name; the target gets the expanded
// content and the source's permission bits. A failed copy leaves an existing target untouched
// and no partial file behind. A target that is the source itself (the same file under any
// name) counts as copied and is left as it is.
int InstallFile(const char* source, const char* target);
