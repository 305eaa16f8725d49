#pragma once
// The one open-file record of the program's browse dialogs, the two filter lists they use, and
// the directory they start in.

#include "platform/base/types.h"
#include "platform/commdlg/open_file_name.h"

// Pairs of a description and its patterns, each NUL-terminated, the list ended by an empty text.
inline constexpr char ProgramFilter[] = "Programs\0*.exe;*.com;*.pif\0All Files\0*.*\0";
inline constexpr char IconFileFilter[] = "Programs(*.exe)\0*.exe\0Libraries(*.dll)\0*.dll\0Icons(*.ico)\0*.ico\0";

// Filled afresh by FillOpenFileName before every GetOpenFileName; never read between uses.
extern OPENFILENAME OpenFileRecord;

// Sets every input field of OpenFileRecord for a browse owned by owner: fileBuffer (PathBufferSize bytes)
// holds the starting name and receives the chosen path; fileTitle may be null.
void FillOpenFileName(HWND owner, LPCSTR filter, LPSTR fileBuffer, LPCSTR initialDirectory, LPSTR fileTitle);

// The process's working directory, taken fresh, into a PathBufferSize buffer: "/home/ann/bin",
// "/" for the root. When it does not fit, or there is none (it was removed), the empty text, with
// which the open-file dialog starts in its own default place.
void CurrentDirectory(LPSTR directory);
