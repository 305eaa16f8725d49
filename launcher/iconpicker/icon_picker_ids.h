#pragma once
// The icon picker's control identifiers (those of DIALOG_2).

inline constexpr int IDC_PREVICON = 102;
inline constexpr int IDC_SELECT = 103;
inline constexpr int IDC_ICONPATH = 104;
inline constexpr int IDC_ICONPREVIEW = 105;
inline constexpr int IDC_NEXTICON = 106;
inline constexpr int IDC_ICONBROWSE = 110;
inline constexpr int IDC_ICONCOUNT = 120;
inline constexpr int IDC_ICONINDEX = 121;
