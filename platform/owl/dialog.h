#pragma once
// The class library's dialog: a window made from a dialog template, modeless (Create) or
// modal (Execute). Its window is subclassed, so the response tables (the dialog class's own,
// then TDialog's, then TWindow's) see its messages first; what they leave goes to the dialog
// class's standard processing, which first asks DialogFunction.

#include <string>

#include "platform/owl/window.h"

class TDialog : public TWindow {
public:
    TDialog(TWindow* parent, LPCSTR templateName, HINSTANCE module = nullptr);
    ~TDialog() override;

    // Makes the dialog modeless.
    bool Create() override;
    // Runs the dialog modally and returns the code it was closed with (-1 if it could not be made).
    virtual int Execute();
    // Ends a modal dialog with the code, if the close query agrees; a modeless dialog closes as
    // any window does.
    void CloseWindow(int returnValue = 0) override;
    void Destroy(int returnValue = 0) override;
    bool IsModal() const { return modal_; }

    // The dialog's initialisation, on WM_INITDIALOG: the control objects are attached by now.
    // True gives the focus to the first tab stop.
    virtual bool EvInitDialog(HWND focus);
    // The dialog procedure: WM_INITDIALOG runs EvInitDialog, WM_SETFONT is taken, every other
    // message is left to the standard processing (FALSE).
    virtual BOOL DialogFunction(UINT message, WPARAM wParam, LPARAM lParam);

    const TResponseTable& GetResponseTable() const override { return ResponseTable(); }
    static const TResponseTable& ResponseTable();

protected:
    void CmOk();
    void CmCancel();
    // Leaves WM_CLOSE to the standard processing, which makes it an IDCANCEL command.
    void EvClose();

private:
    static BOOL DialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LPCSTR templateName() const;

    std::string templateName_;
    LPCSTR templateId_ = nullptr; // a template named by an integer identifier
    bool modal_ = false;
};
