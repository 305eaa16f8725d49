/*
 * Gives the numbers callers combine with bitwise or, as GHND does, along with the record in which
 * OpenFile reports its result.
 */
#pragma once
// Standard numeric values of the kernel interface: global memory and file-open flags.

#include "platform/base/types.h"

inline constexpr UINT GMEM_FIXED = 0x0000;
inline constexpr UINT GMEM_MOVEABLE = 0x0002;
inline constexpr UINT GMEM_ZEROINIT = 0x0040;
inline constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;

inline constexpr UINT OF_READ = 0x0000;
inline constexpr UINT OF_WRITE = 0x0001;
inline constexpr UINT OF_READWRITE = 0x0002;
inline constexpr UINT OF_PARSE = 0x0100;
inline constexpr UINT OF_DELETE = 0x0200;
inline constexpr UINT OF_EXIST = 0x4000;
inline constexpr UINT OF_CREATE = 0x1000;

inline constexpr int OFS_MAXPATHNAME = 128;

struct OFSTRUCT {
    // With the path's 128 bytes the record takes 136, which fits the one-byte count.
    BYTE cBytes = sizeof(OFSTRUCT);
    BYTE fFixedDisk = 0;
    WORD nErrCode = 0;
    BYTE reserved[4] = {};
    char szPathName[OFS_MAXPATHNAME] = {};
};
