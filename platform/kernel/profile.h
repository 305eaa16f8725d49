#pragma once
// Profile files: the settings files in the INI form, read and written by section and key.
//
// A bare file name (kelvane.ini, win.ini) is a file of the Windows directory, matched without
// regard to case when there is no exact match; any other name is a path. Sections and keys
// match without regard to case; blanks around keys and values do not count.
//
// How it works. Each file is kept in memory after its first use: its lines as read
// (profile_lines.h), in sections that answer lookups and take changes (profile_sections.h). It
// is looked at on disk again (inode, size, modification time; read again only when one of them
// differs) at its first use after each FlushProfileWrites, that is once per turn of the message
// loop. While it is missing or was changed within the last two seconds, it is looked at again
// by every run of calls (ProfileSection) and every write, and by a plain read that comes a
// moment (about a millisecond) after the last look. So a file changed behind the process is
// seen at the next turn at the latest, a file just written (a test's fixture) by the next run
// or write at once and by plain reads a moment later, as far as those three tell; and a run of
// reads costs no system call per read.
//
// A write changes the file in memory and reserves disk space for the file's new text in a file
// beside it (ProfileWriter, over a FileReplacement), so a disk that refuses (full, read-only,
// the directory missing or not a directory) and a file that its owner may not write (mode
// 0444: EACCES, whoever runs) show in that write's result, which is then FALSE and leaves the
// file as it was. The writes of a burst reach the disk together at FlushProfileWrites: the new
// text is written, synced and renamed over the file, so the file on disk is always the old one
// or the new one, complete; a process that dies before leaves the old one. A burst in which one
// write was refused is dropped whole at its end, so the file keeps its old text rather than a
// partly changed one. A file that is a symbolic link is replaced where the link points (the
// link stays); the file keeps its permission bits. Reads see pending writes. A save of n keys
// costs time linear in n plus one write of the file. There is no journal: a change is either in
// the renamed file or was never on disk. The profile calls belong to the thread that runs the
// message loop.

#include "platform/base/types.h"

namespace platform {

// Ends the burst: puts every pending change on disk. The message loop calls it before it waits,
// and it runs at exit too.
void FlushProfileWrites();

} // namespace platform

// Copies the value (or defaultValue when the key is missing) into buffer, cut to size - 1
// characters; returns the characters copied. A key present with an empty value gives "".
// With a null key, copies the section's keys instead (each once, in the order of the file),
// each followed by a NUL and the last by a second one, and returns the bytes copied but the
// last NUL; a list cut to the buffer ends in two NULs all the same and gives size - 2. A
// missing section gives an empty list.
int GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size, LPCSTR file);
// The value's leading signed decimal number; 0 when the value holds none, defaultValue when the
// key is missing. Negative numbers come back as their UINT pattern (cast to int to recover them).
UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR file);
// Sets key to value; a null value deletes the key, a null key the whole section. Makes the file
// and the Windows directory when they are missing. FALSE when the change cannot be stored.
BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file);
// GetPrivateProfileString on win.ini.
int GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size);
