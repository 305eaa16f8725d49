/*
 * Forwards construction to TFrameWindow and gets the class name for its module.
 */
#include "launcher/buttons/title_popup_window.h"

#include "launcher/shell/frame_class_name.h"

TitlePopupWindow::TitlePopupWindow(TWindow* parent, LPCSTR title) : TFrameWindow(parent, title) {}

LPCSTR TitlePopupWindow::GetClassName() { return FrameClassName(GetModule()); }
