#pragma once
// The class library's window object. Window objects form a tree: a window owns its child
// objects (created with new, deleted by their parent), and deleting a window object destroys
// its window and deletes its children, each exactly once.

#include <list>
#include <string>

#include "platform/base/types.h"
#include "platform/owl/response_table.h"
#include "platform/owl/window_attributes.h"
#include "platform/user/messages.h"
#include "platform/user/window_class.h"

class TApplication;

class TWindow {
public:
    TWindow(TWindow* parent, LPCSTR title = nullptr, HINSTANCE module = nullptr);
    virtual ~TWindow();
    TWindow(const TWindow&) = delete;
    TWindow& operator=(const TWindow&) = delete;

    // Makes the window (registering its class first if needed) and runs SetupWindow.
    virtual bool Create();
    virtual void SetupWindow();
    virtual LPCSTR GetClassName();
    virtual void GetWindowClass(WNDCLASS& windowClass);
    // Whether the window may close: by default, when every child with a window agrees.
    virtual bool CanClose();
    // Closes the window if the close query agrees (the application's, for the main window).
    virtual void CloseWindow(int returnValue = 0);
    virtual void Destroy(int returnValue = 0);
    // The response-table lookup: each class with handlers overrides it with its own table.
    virtual const TResponseTable& GetResponseTable() const { return ResponseTable(); }
    static const TResponseTable& ResponseTable();

    // Default processing of the message being handled: what it would get without a handler.
    LRESULT DefaultProcessing();
    // Handles one message through the response table.
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    HWND GetHandle() const { return HWindow; }
    operator HWND() const { return HWindow; }
    bool IsWindow() const;
    void Show(int command);
    TWindow* GetParent() const { return Parent; }
    HINSTANCE GetModule() const;
    TApplication* GetApplication() const;
    const std::list<TWindow*>& Children() const { return children_; }

    enum class Flag : unsigned { MainWindow = 1, AutoCreate = 2 };
    void SetFlag(Flag flag) { flags_ |= static_cast<unsigned>(flag); }
    void ClearFlag(Flag flag) { flags_ &= ~static_cast<unsigned>(flag); }
    bool IsFlagSet(Flag flag) const { return (flags_ & static_cast<unsigned>(flag)) != 0; }

    // The window object behind a window, or null.
    static TWindow* FromHandle(HWND window);
    // The window procedure of every class-library window.
    static LRESULT StandardWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    TWindowAttr Attr;
    std::string Title;

protected:
    // Binds this object to an existing window and routes its messages through the response
    // table; the window's own procedure becomes the default processing.
    void AttachHandle(HWND window);
    // Processing for messages no handler takes: the window's original procedure.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    void EvClose();
    void EvDestroy();

    HWND HWindow = nullptr;
    TWindow* Parent;
    WNDPROC DefaultProc = ::DefWindowProc;

private:
    struct CurrentEvent {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };

    void createChildren();
    void detachHandle();

    HINSTANCE module_;
    std::list<TWindow*> children_;
    unsigned flags_ = static_cast<unsigned>(Flag::AutoCreate);
    std::vector<CurrentEvent> events_;
};
