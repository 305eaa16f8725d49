/*
 * Makes dialogs from templates and routes their messages. Create and Execute note the object being
 * created; the first message to reach DialogProcedure attaches the new window to it, and later
 * messages find the object through the window. WM_INITDIALOG sets up the child controls before
 * EvInitDialog runs. The OK and Cancel commands go through CloseWindow, which for a modal dialog
 * asks CanClose and then ends it with the button's identifier as the result.
 */
#include "platform/owl/dialog.h"

#include "platform/base/values/message_boxes.h"
#include "platform/base/values/messages.h"
#include "platform/user/dialog.h"

namespace {

// The object whose dialog is being made: the dialog procedure's first message binds them.
TDialog* dialogBeingCreated = nullptr;

// Binds the object for the length of one creation, whatever way it ends.
class CreationBinding {
public:
    explicit CreationBinding(TDialog* dialog) { dialogBeingCreated = dialog; }
    // Clears the pointer even when creation fails before any message arrives, so a later dialog
    // cannot bind to this object.
    ~CreationBinding() { dialogBeingCreated = nullptr; }
    CreationBinding(const CreationBinding&) = delete;
    CreationBinding& operator=(const CreationBinding&) = delete;
};

} // namespace

TDialog::TDialog(TWindow* parent, LPCSTR templateName, HINSTANCE module) : TWindow(parent, nullptr, module)
{
    // An integer identifier is not a string address and must not be read as text; a real name is
    // copied, so the caller's buffer need not outlive the constructor.
    if (IS_INTRESOURCE(templateName))
        templateId_ = templateName;
    else
        templateName_ = templateName;
    // A dialog is made by Create or Execute, never by its parent's set-up.
    ClearFlag(Flag::AutoCreate);
}

TDialog::~TDialog() = default;

LPCSTR TDialog::templateName() const { return templateId_ ? templateId_ : templateName_.c_str(); }

bool TDialog::Create()
{
    if (HWindow)
        return true;
    modal_ = false;
    const CreationBinding binding(this);
    return CreateDialogParam(GetModule(), templateName(), Parent ? Parent->GetHandle() : nullptr,
               &TDialog::DialogProcedure, reinterpret_cast<LPARAM>(this))
        != nullptr;
}

int TDialog::Execute()
{
    // Set before the dialog exists, since a handler may close it during WM_INITDIALOG and Destroy
    // must then choose EndDialog.
    modal_ = true;
    const CreationBinding binding(this);
    const int result = DialogBoxParam(GetModule(), templateName(), Parent ? Parent->GetHandle() : nullptr,
        &TDialog::DialogProcedure, reinterpret_cast<LPARAM>(this));
    modal_ = false;
    return result;
}

void TDialog::CloseWindow(int returnValue)
{
    if (!modal_) {
        TWindow::CloseWindow(returnValue);
        return;
    }
    if (CanClose())
        Destroy(returnValue);
}

void TDialog::Destroy(int returnValue)
{
    // EndDialog hands returnValue to the DialogBoxParam call waiting in Execute, which then
    // destroys the window.
    if (modal_ && HWindow)
        EndDialog(HWindow, returnValue);
    else
        TWindow::Destroy(returnValue);
}

bool TDialog::EvInitDialog(HWND) { return true; }

BOOL TDialog::DialogFunction(UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        // Attaches the control objects made for the template's controls.
        SetupWindow();
        return EvInitDialog(reinterpret_cast<HWND>(wParam)) ? TRUE : FALSE;
    case WM_SETFONT: return TRUE;
    default: return FALSE;
    }
}

BOOL TDialog::DialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* dialog = dynamic_cast<TDialog*>(TWindow::FromHandle(window));
    // The pending object is consumed by the first message, so no second window can be attached to
    // it; without one, an unknown window gets FALSE.
    if (!dialog && dialogBeingCreated) {
        dialog = dialogBeingCreated;
        dialogBeingCreated = nullptr;
        dialog->AttachHandle(window);
    }
    return dialog ? dialog->DialogFunction(message, wParam, lParam) : FALSE;
}

const TResponseTable& TDialog::ResponseTable()
{
    static const TResponseTable table(
        {
            ev::Command(IDOK, &TDialog::CmOk),
            ev::Command(IDCANCEL, &TDialog::CmCancel),
            ev::Close(&TDialog::EvClose),
        },
        &TWindow::ResponseTable());
    return table;
}

void TDialog::CmOk() { CloseWindow(IDOK); }

void TDialog::CmCancel() { CloseWindow(IDCANCEL); }

void TDialog::EvClose() { DefaultProcessing(); }
