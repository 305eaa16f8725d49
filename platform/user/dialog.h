#pragma once
// Dialogs: made from a module's dialog template, modeless or modal, with the dialog class's
// own processing (DefDlgProc), the calls that reach their controls by identifier, and the
// conversion from dialog units to pixels.

#include "platform/base/types.h"

HWND CreateDialog(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC procedure);
HWND CreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC procedure, LPARAM param);
// Runs the dialog modally: the owner is disabled until EndDialog; returns EndDialog's result,
// or -1 when the dialog could not be made.
int DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC procedure);
int DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC procedure, LPARAM param);
BOOL EndDialog(HWND dialog, int result);

// The window procedure of the dialog class: the dialog procedure first, then the standard
// processing of dialogs.
LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The next (or previous) enabled, visible WS_TABSTOP control after control, in template
// order and wrapping round; with a null control, the first (or last) one.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);

void SetDlgItemText(HWND dialog, int id, LPCSTR text);
int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size);
// Shows value as a decimal number: signed, or as the 16-bit unsigned number it stands for.
void SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
// The control's text as a number; *translated (when given) says whether it was one.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);

// Turns a rectangle in the dialog's units into pixels.
BOOL MapDialogRect(HWND dialog, RECT* rect);
