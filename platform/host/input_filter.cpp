/*
 * Holds back the mouse and key events the toolkit sends to widgets of a window surface and reports
 * them as raw input instead, each with a copy of the host event attached. Whoever takes such an
 * input out later can hand the copy to ReplayHostEvent, which delivers it to the original widget.
 * The shared replaying flag makes the filter step aside during that delivery; without it the event
 * would be queued again. Close requests and moves of top-level surfaces are reported too, but
 * without a copy. A second, native filter only notes the time of X drops for CurrentDropTime.
 */
#include "platform/host/input_filter.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <xcb/xcb.h>

#include "platform/host/device_pixels.h"
#include "platform/host/host_text.h"
#include "platform/host/input_sink.h"
#include "platform/host/key_mapping.h"
#include "platform/host/surface_widget.h"
#include "platform/host/window_surface.h"
#include "platform/host/x_connection.h"

namespace platform::host {
namespace {

// A host event kept for replay, with the widget it was meant for.
struct KeptEvent {
    // Becomes null when the widget is destroyed, which can happen while the input still waits for
    // its turn.
    QPointer<QWidget> receiver;
    std::unique_ptr<QEvent> event;
};

// While true, InputFilter lets every event through, including those a widget sends on while it
// handles a replayed one.
bool replaying = false;

// The toolkit's event lives only as long as its delivery, so a clone is kept. The shared pointer
// was made as a KeptEvent and still deletes it as one, although callers see only void.
std::shared_ptr<void> keep(QObject* receiver, const QEvent& event)
{
    auto kept = std::make_shared<KeptEvent>();
    kept->receiver = qobject_cast<QWidget*>(receiver);
    kept->event.reset(event.clone());
    return kept;
}

void fillModifiers(InputEvent& input, Qt::KeyboardModifiers modifiers)
{
    input.shift = modifiers.testFlag(Qt::ShiftModifier);
    input.control = modifiers.testFlag(Qt::ControlModifier);
    input.alt = modifiers.testFlag(Qt::AltModifier);
}

// Any other button gives None, and so does a move, for which the toolkit names no button.
MouseButton buttonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return MouseButton::None;
    }
}

// Returns true in every case, so the widget never sees the original event, only a replayed copy.
bool queueMouse(QObject* watched, const QMouseEvent& event, SurfaceWidget& surface)
{
    InputEvent input;
    switch (event.type()) {
    case QEvent::MouseMove: input.kind = InputKind::MouseMove; break;
    case QEvent::MouseButtonRelease: input.kind = InputKind::MouseUp; break;
    default: input.kind = InputKind::MouseDown; break; // the platform finds double-clicks itself
    }
    input.button = buttonOf(event.button());
    // A press or release of an unmapped button, such as a side button, is swallowed without a
    // report. Moves are exempt because they have no button of their own.
    if (input.kind != InputKind::MouseMove && input.button == MouseButton::None)
        return true;
    input.window = surface.window();
    input.screen = ToDevice(event.globalPosition());
    // The held state is the one after the event: a left press has leftHeld true, the matching
    // release has it false.
    input.leftHeld = event.buttons().testFlag(Qt::LeftButton);
    input.rightHeld = event.buttons().testFlag(Qt::RightButton);
    input.middleHeld = event.buttons().testFlag(Qt::MiddleButton);
    fillModifiers(input, event.modifiers());
    input.time = static_cast<DWORD>(event.timestamp());
    input.hostEvent = keep(watched, event);
    ReportInput(std::move(input));
    return true;
}

bool queueKey(QObject* watched, const QKeyEvent& event, SurfaceWidget& surface)
{
    InputEvent input;
    input.kind = event.type() == QEvent::KeyPress ? InputKind::KeyDown : InputKind::KeyUp;
    input.window = surface.window();
    input.virtualKey = VirtualKeyOf(event);
    // Only the low eight bits are kept, so a native code of 0x124 becomes 0x24.
    input.scanCode = static_cast<int>(event.nativeScanCode() & 0xFF);
    input.autoRepeat = event.isAutoRepeat();
    input.text = FromHostText(event.text());
    // Has to come before the Backtab check: it assigns shift outright and would undo the value set
    // there.
    fillModifiers(input, event.modifiers());
    // Shift+Tab arrives as its own key; keep the shift state it implies.
    if (event.key() == Qt::Key_Backtab)
        input.shift = true;
    input.time = static_cast<DWORD>(event.timestamp());
    input.hostEvent = keep(watched, event);
    ReportInput(std::move(input));
    return true;
}

class InputFilter : public QObject {
public:
    using QObject::QObject;

protected:
    // True stops the event here and false lets the toolkit deliver it. Installed on the
    // application, the filter sees events for every object, so anything that is not a widget or
    // has no surface is let through first.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (replaying || !watched->isWidgetType())
            return false;
        SurfaceWidget* surface = SurfaceOf(watched);
        if (!surface)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: return queueMouse(watched, static_cast<QMouseEvent&>(*event), *surface);
        case QEvent::KeyPress:
        case QEvent::KeyRelease: return queueKey(watched, static_cast<QKeyEvent&>(*event), *surface);
        case QEvent::ShortcutOverride:
            // The toolkit's check for shortcuts before a key press: widgets act on it too (a
            // dropped list takes Enter there), so it waits for the key's turn in the queue.
            return true;
        case QEvent::Close:
            if (watched != surface)
                return false;
            // A close event starts out accepted, and the toolkit would then hide the window.
            // Ignoring it keeps the window open until the program has decided on the reported
            // request.
            event->ignore();
            ReportInput(InputEvent{.kind = InputKind::CloseRequest, .window = surface->window()});
            return true;
        case QEvent::Move:
            // Only spontaneous moves, those that come from the window system, are reported, and
            // none while the surface has movingItself set. The event still goes on to the widget,
            // unlike input.
            if (watched == surface && surface->isWindow() && !surface->movingItself && event->spontaneous()) {
                ReportInput(InputEvent{.kind = InputKind::Moved,
                    .window = surface->window(),
                    .screen = surface->nativePosition()});
            }
            return false;
        default: return false;
        }
    }
};

// Notes the time of every XDND drop message before the toolkit turns it into a drop event.
class DropTimeFilter : public QAbstractNativeEventFilter {
public:
    // The atom is created if the server does not have it yet. Without a reply dropAtom_ stays
    // XCB_NONE.
    explicit DropTimeFilter(xcb_connection_t* connection)
    {
        constexpr std::string_view name = "XdndDrop";
        if (auto* reply = xcb_intern_atom_reply(connection,
                xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr)) {
            dropAtom_ = reply->atom;
            std::free(reply);
        }
    }

    // Returns false in all cases, because the toolkit still has to make its own drop event from
    // the message.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (X11EventKind(eventType, message) == XCB_CLIENT_MESSAGE) {
            const auto* client = static_cast<const xcb_client_message_event_t*>(message);
            // Format 32 means the data is five 32-bit words; in an XDND drop message the third is
            // the timestamp.
            if (client->type == dropAtom_ && client->format == 32)
                dropTime = client->data.data32[2];
        }
        return false;
    }

    // Holds the time of the latest drop message until another replaces it.
    static inline std::uint32_t dropTime = 0;

private:
    xcb_atom_t dropAtom_ = XCB_NONE;
};

} // namespace

void InstallInputFilter(QApplication& application)
{
    application.installEventFilter(new InputFilter(&application));
    // The interface is null when the toolkit does not run on X11; no drop time is noted then and
    // CurrentDropTime stays 0.
    if (auto* x11 = application.nativeInterface<QNativeInterface::QX11Application>(); x11 && x11->connection()) {
        static DropTimeFilter dropTimes(x11->connection());
        application.installNativeEventFilter(&dropTimes);
    }
}

std::uint32_t CurrentDropTime() { return DropTimeFilter::dropTime; }

// Expects a pointer made by keep(), since the cast from void cannot check it. Null, or a widget
// destroyed meanwhile, makes the call do nothing. A fresh clone is sent, so the kept event is
// untouched and can be replayed again.
void ReplayHostEvent(const std::shared_ptr<void>& hostEvent)
{
    const auto* kept = static_cast<const KeptEvent*>(hostEvent.get());
    if (!kept || !kept->receiver)
        return;
    std::unique_ptr<QEvent> copy(kept->event->clone());
    SendPastInputFilter(kept->receiver, *copy);
}

void SendPastInputFilter(QObject* receiver, QEvent& event)
{
    // The old value is restored rather than set to false, because calls can nest. If a widget
    // handling a replay causes another one, the inner call puts back true, and the rest of the
    // outer delivery still passes the filter.
    const bool wasReplaying = replaying;
    replaying = true;
    QCoreApplication::sendEvent(receiver, &event);
    replaying = wasReplaying;
}

} // namespace platform::host
