#pragma once
// LZ expansion: opening files that may be stored compressed, copying them with expansion, and
// closing them. The compressed format is SZDD, told by its signature whatever the file's name.

#include "platform/base/types.h"
#include "platform/kernel/constants.h"
#include "platform/lzexpand/constants.h"

// Opens name and returns a handle for LZCopy and LZClose, or a negative LZERROR_ value.
// OF_READ opens an existing regular file for reading, plain or compressed, without ever waiting
// in open() (a FIFO or a device gives LZERROR_BADINHANDLE, EINVAL, and a directory EISDIR). OF_CREATE (with any access
// flag) creates the file, or empties an existing one, for writing. A file that cannot be opened
// gives LZERROR_BADINHANDLE, with the error number in info->nErrCode; a style other than these
// two gives LZERROR_BADVALUE. info, when given, also receives the name in szPathName when it fits.
HFILE LZOpenFile(LPSTR name, OFSTRUCT* info, WORD style);

// Copies the whole source into destination, expanding a compressed source, and returns the
// number of bytes written. Errors: LZERROR_BADINHANDLE, LZERROR_BADOUTHANDLE for handles that
// are not open; LZERROR_READ for a source that cannot be read or whose compressed data does not
// expand to the length in its header; LZERROR_WRITE; LZERROR_UNKNOWNALG for an unknown compression method;
// LZERROR_GLOBALLOC when the expander cannot be set up.
LONG LZCopy(HFILE source, HFILE destination);

// Closes a handle from LZOpenFile; a handle that is not open is ignored.
void LZClose(HFILE file);
