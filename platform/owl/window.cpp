#include "platform/owl/window.h"

#include <algorithm>

#include "platform/base/values/messages.h"
#include "platform/base/values/system.h"
#include "platform/base/values/window_styles.h"
#include "platform/owl/application.h"
#include "platform/owl/frame_window.h"
#include "platform/user/cursor.h"
#include "platform/user/load_icon.h"
#include "platform/user/messages.h"
#include "platform/user/window.h"

namespace {

// The object whose window is being made: its first message binds it to the new handle.
TWindow* windowBeingCreated = nullptr;

} // namespace

TWindow::TWindow(TWindow* parent, LPCSTR title, HINSTANCE module)
    : Title(title ? title : ""), Parent(parent), module_(module)
{
    if (Parent)
        Parent->children_.push_back(this);
}

TWindow::~TWindow()
{
    // Detaching first sends the messages of DestroyWindow to DefaultProc, because handlers must
    // not run on a partly destroyed object. Child windows are destroyed along with this one, and
    // their objects stay bound until WM_NCDESTROY clears their HWindow.
    if (HWindow) {
        const HWND window = HWindow;
        detachHandle();
        DestroyWindow(window);
    }
    // Each child's destructor removes it from children_, so the loop takes the front again instead
    // of holding an iterator that the delete would invalidate.
    while (!children_.empty())
        delete children_.front();
    if (Parent)
        Parent->children_.remove(this);
}

bool TWindow::IsWindow() const { return HWindow && ::IsWindow(HWindow); }

HINSTANCE TWindow::GetModule() const
{
    if (module_)
        return module_;
    if (Parent)
        return Parent->GetModule();
    const auto* application = GetApplication();
    return application ? application->GetInstance() : nullptr;
}

TApplication* TWindow::GetApplication() const { return TApplication::Current(); }

LPCSTR TWindow::GetClassName() { return "OWLWindow"; }

void TWindow::GetWindowClass(WNDCLASS& windowClass)
{
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = &TWindow::StandardWindowProc;
    windowClass.cbClsExtra = 0;
    windowClass.cbWndExtra = 0;
    windowClass.hInstance = GetModule();
    windowClass.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // Win32 accepts a system colour index plus one as a brush; the one keeps index 0 distinct from
    // a null brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_WINDOW + 1));
    windowClass.lpszMenuName = nullptr;
    windowClass.lpszClassName = GetClassName();
}

bool TWindow::Create()
{
    if (HWindow)
        return true;
    LPCSTR className = GetClassName();
    WNDCLASS registered;
    if (!GetClassInfo(GetModule(), className, &registered)) {
        WNDCLASS windowClass;
        GetWindowClass(windowClass);
        // Overwrites any name an override of GetWindowClass chose, so the class registered is the
        // one CreateWindowEx asks for.
        windowClass.lpszClassName = className;
        if (!RegisterClass(&windowClass))
            return false;
    }
    windowBeingCreated = this;
    const HWND window = CreateWindowEx(Attr.ExStyle, className, Title.c_str(), Attr.Style, Attr.X, Attr.Y, Attr.W,
        Attr.H, Parent ? Parent->HWindow : nullptr,
        reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(static_cast<unsigned>(Attr.Id))), GetModule(), Attr.Param);
    // Already null if a message bound the object. The reset covers a creation that failed before
    // any message, which would otherwise leave this object to be bound to a later window.
    windowBeingCreated = nullptr;
    return window != nullptr && HWindow == window;
}

void TWindow::SetupWindow() { createChildren(); }

void TWindow::createChildren()
{
    for (TWindow* child : children_)
        if (!child->HWindow && child->IsFlagSet(Flag::AutoCreate))
            child->Create();
}

bool TWindow::CanClose()
{
    return std::all_of(children_.begin(), children_.end(),
        [](TWindow* child) { return !child->HWindow || child->CanClose(); });
}

void TWindow::CloseWindow(int returnValue)
{
    const bool willClose = IsFlagSet(Flag::MainWindow) && GetApplication() ? GetApplication()->CanClose() : CanClose();
    if (willClose)
        Destroy(returnValue);
}

void TWindow::Destroy(int)
{
    if (HWindow)
        DestroyWindow(HWindow);
}

void TWindow::Show(int command)
{
    if (HWindow)
        ShowWindow(HWindow, command);
}

const TResponseTable& TWindow::ResponseTable()
{
    static const TResponseTable table(
        {
            ev::Close(&TWindow::EvClose),
            ev::Destroy(&TWindow::EvDestroy),
        },
        nullptr);
    return table;
}

void TWindow::EvClose() { CloseWindow(); }

void TWindow::EvDestroy()
{
    if (IsFlagSet(Flag::MainWindow))
        PostQuitMessage(GetApplication() ? GetApplication()->Status : 0);
    DefaultProcessing();
}

LRESULT TWindow::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProc(DefaultProc, HWindow, message, wParam, lParam);
}

LRESULT TWindow::DefaultProcessing()
{
    if (events_.empty())
        return 0;
    // Copied because messages sent during default processing push onto events_ and may reallocate
    // it. The last entry is the innermost message, since a handler can cause another to be handled
    // before it returns.
    const CurrentEvent event = events_.back();
    return DefWindowProc(event.message, event.wParam, event.lParam);
}

LRESULT TWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    events_.push_back(CurrentEvent{message, wParam, lParam});
    const TResponseEntry* entry = GetResponseTable().Find(message, wParam);
    const LRESULT result = entry ? entry->Call(*this, wParam, lParam) : DefaultProcessing();
    events_.pop_back();
    return result;
}

TWindow* TWindow::FromHandle(HWND window)
{
    // GWL_USERDATA is known to hold a TWindow pointer only under this procedure; another window
    // may keep anything there.
    if (GetWindowLongPtr(window, GWL_WNDPROC) != reinterpret_cast<std::intptr_t>(&TWindow::StandardWindowProc))
        return nullptr;
    return reinterpret_cast<TWindow*>(GetWindowLongPtr(window, GWL_USERDATA));
}

void TWindow::AttachHandle(HWND window)
{
    HWindow = window;
    const auto original = reinterpret_cast<WNDPROC>(GetWindowLongPtr(window, GWL_WNDPROC));
    // Storing StandardWindowProc as DefaultProc would make default processing call itself without
    // end.
    if (original != &TWindow::StandardWindowProc)
        DefaultProc = original;
    // User data goes in before the procedure, which needs it to find the object.
    SetWindowLongPtr(window, GWL_USERDATA, reinterpret_cast<std::intptr_t>(this));
    SetWindowLongPtr(window, GWL_WNDPROC, reinterpret_cast<std::intptr_t>(&TWindow::StandardWindowProc));
}

void TWindow::detachHandle()
{
    SetWindowLongPtr(HWindow, GWL_USERDATA, 0);
    SetWindowLongPtr(HWindow, GWL_WNDPROC, reinterpret_cast<std::intptr_t>(DefaultProc));
    HWindow = nullptr;
}

LRESULT TWindow::StandardWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    TWindow* object = reinterpret_cast<TWindow*>(GetWindowLongPtr(window, GWL_USERDATA));
    if (!object && windowBeingCreated) {
        object = windowBeingCreated;
        windowBeingCreated = nullptr;
        object->HWindow = window;
        SetWindowLongPtr(window, GWL_USERDATA, reinterpret_cast<std::intptr_t>(object));
    }
    if (!object)
        return ::DefWindowProc(window, message, wParam, lParam);
    // SetupWindow runs first, so a WM_CREATE handler can already use the child windows it makes.
    if (message == WM_CREATE) {
        object->SetupWindow();
        return object->HandleMessage(message, wParam, lParam);
    }
    const LRESULT result = object->HandleMessage(message, wParam, lParam);
    // WM_NCDESTROY is a window's last message, so the link is cut after it is handled, and the
    // destructor then finds no window to destroy.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtr(window, GWL_USERDATA, 0);
        object->HWindow = nullptr;
    }
    return result;
}

TFrameWindow::TFrameWindow(TWindow* parent, LPCSTR title, TWindow* clientWindow, bool, HINSTANCE module)
    : TWindow(parent, title, module), clientWindow_(clientWindow)
{
    Attr.Style = WS_OVERLAPPEDWINDOW;
    Attr.X = CW_USEDEFAULT;
    Attr.Y = 0;
    Attr.W = CW_USEDEFAULT;
    Attr.H = 0;
}
