#pragma once
// The manager dialog's controls (those of DIALOG_1): identifiers and text lengths, and its
// system-menu commands.

#include "launcher/applist/fixed_text.h"
#include "platform/base/types.h"

inline constexpr int IDC_PROGRAM = 101;
inline constexpr int IDC_ICONBTN = 102;
inline constexpr int IDC_ADD = 103;
inline constexpr int IDC_DELETE = 104;
inline constexpr int IDC_TITLE = 105;
inline constexpr int IDC_MODIFY = 106;
inline constexpr int IDC_ICONFILE = 107;
inline constexpr int IDC_HELPBTN = 108;
inline constexpr int IDC_DROPFILES = 109;
inline constexpr int IDC_BROWSE = 110;
inline constexpr int IDC_WORKDIR = 130;
inline constexpr int IDC_XPOS = 150;
inline constexpr int IDC_YPOS = 151;

// Text lengths, the NUL included: a title is at most 22 characters (of any script), the other
// fields take as many bytes as the record's fields.
inline constexpr int ProgramTextLength = PathBufferSize;
inline constexpr int TitleTextLength = 23;
inline constexpr int WorkDirTextLength = PathBufferSize;
inline constexpr int IconFileTextLength = PathBufferSize;

inline constexpr UINT CM_SAVESETTINGS = 200; // "&Save Settings"
inline constexpr UINT CM_SAVEQUIET = 205;    // the save the close query asks for
inline constexpr UINT CM_HELPCONTENTS = 210; // "&Help"
