#pragma once
// Testing and making the target directory the way the C runtime does it: a directory exists
// when it can be listed (opendir), and a failure with error number ENOENT means it is missing.
// Both take the entry as typed, with a typed trailing '\' read as '/'.

namespace ardwick {

enum class DirectoryListing {
    Listed,
    Missing,      // opendir failed with ENOENT: the directory or a directory above it is missing
    OtherFailure, // any other error number: the copies will show whether the target is usable
};

DirectoryListing TryListDirectory(const char* entry);

// Makes the directory, one level only (mkdir, mode 0755); false when it could not be made.
bool MakeDirectory(const char* entry);

} // namespace ardwick
