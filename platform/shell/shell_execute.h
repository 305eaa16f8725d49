#pragma once
// ShellExecute: starting a program, or opening a document with the program associated with it.
// A result above 32 means the start succeeded; 32 or less is one of the error codes below.

#include "platform/base/types.h"

inline constexpr UINT SE_ERR_FNF = 2;
inline constexpr UINT SE_ERR_PNF = 3;
inline constexpr UINT SE_ERR_ACCESSDENIED = 5;
inline constexpr UINT SE_ERR_OOM = 8;
inline constexpr UINT ERROR_BAD_FORMAT = 11;
inline constexpr UINT SE_ERR_NOASSOC = 31;

// Starts file directly, never through a shell, with parameters split into its arguments by the
// shell's quoting rules and nothing expanded; a quote without a partner is an ordinary character. The program runs in
// directory (empty or null: the caller's current directory), detached from the caller. A file that is not executable is
// a document: it opens with the program that WIN.INI [Extensions] names for its extension, else with the desktop's
// default opener, and parameters are not used. operation is null or "open" (any other gets SE_ERR_NOASSOC); owner and
// showCommand do not change the start. Every start is announced to the desktop by the startup-notification protocol,
// under the current start origin's title. A start that fails writes one line to standard error naming the command line
// and why it failed, and is shown as a desktop notification.
HINSTANCE ShellExecute(HWND owner, LPCSTR operation, LPCSTR file, LPCSTR parameters, LPCSTR directory, int showCommand);
