#include "platform/host/startup_notification.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <QAbstractNativeEventFilter>
#include <QCursor>
#include <QGuiApplication>
#include <QTimer>
#include <xcb/xcb.h>

#include "platform/host/x_connection.h"

namespace platform::host {
namespace {

template <class Reply> using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply> ReplyPointer<Reply> own(Reply* reply) { return ReplyPointer<Reply>(reply, &std::free); }

// A startup message travels in client messages of 20 bytes each, the first of one type and the
// rest of another, up to and including its terminating NUL.
constexpr std::size_t ChunkSize = 20;
// A message that grows past this without its end is no message of the protocol.
constexpr std::size_t LongestIncomingMessage = 4096;

class StartupWatcher : public QAbstractNativeEventFilter {
public:
    StartupWatcher(xcb_connection_t* connection, const xcb_ewmh_connection_t& ewmh)
        : connection_(connection),
          clientList_(ewmh._NET_CLIENT_LIST),
          wmPid_(ewmh._NET_WM_PID),
          currentDesktop_(ewmh._NET_CURRENT_DESKTOP)
    {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        // The startup messages' own types are not among the EWMH atoms.
        const std::array names{"_NET_STARTUP_INFO_BEGIN", "_NET_STARTUP_INFO"};
        std::array<xcb_intern_atom_cookie_t, names.size()> cookies{};
        for (std::size_t index = 0; index < names.size(); ++index)
            cookies[index]
                = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(names[index])), names[index]);
        std::array<xcb_atom_t*, names.size()> atoms{&begin_, &more_};
        for (std::size_t index = 0; index < names.size(); ++index)
            if (const auto reply = own(xcb_intern_atom_reply(connection, cookies[index], nullptr)))
                *atoms[index] = reply->atom;

        // The messages name a window of their sender; an unmapped input-only one serves.
        sender_ = xcb_generate_id(connection);
        const std::uint32_t overrideRedirect = 1;
        xcb_create_window(connection, 0, sender_, root_, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
            XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT, &overrideRedirect);
        // Messages to the root window and changes of the client list arrive as property-change
        // events of the root window; the toolkit's own selection of events there is kept.
        const auto attributes
            = own(xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, root_), nullptr));
        const std::uint32_t mask = (attributes ? attributes->your_event_mask : 0) | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(connection, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    std::optional<std::uint32_t> currentDesktop() const
    {
        const auto reply = own(xcb_get_property_reply(connection_,
            xcb_get_property(connection_, 0, root_, currentDesktop_, XCB_ATOM_CARDINAL, 0, 1), nullptr));
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
            return std::nullopt;
        return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    }

    void send(const StartupMessage& message)
    {
        std::string text = FormatStartupMessage(message);
        text += '\0';
        for (std::size_t at = 0; at < text.size(); at += ChunkSize) {
            xcb_client_message_event_t event{};
            event.response_type = XCB_CLIENT_MESSAGE;
            event.format = 8;
            event.window = sender_;
            event.type = at == 0 ? begin_ : more_;
            const std::size_t length = std::min(ChunkSize, text.size() - at);
            std::memcpy(event.data.data8, text.data() + at, length);
            xcb_send_event(connection_, 0, root_, XCB_EVENT_MASK_PROPERTY_CHANGE,
                reinterpret_cast<const char*>(&event));
        }
        // A round trip: once it returns, the server has handled every message before it.
        std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }

    void watch(const std::string& id, pid_t pid, std::chrono::milliseconds timeout)
    {
        if (pending_.empty())
            QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
        auto timer = std::make_unique<QTimer>();
        timer->setSingleShot(true);
        // A coarse timer may fire a twentieth early; the limit is a promise to the desktop.
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer.get(), &QTimer::timeout, [this, id] { end(id, true); });
        timer->start(timeout);
        pending_.push_back(Pending{id, pid, std::move(timer)});
    }

protected:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        switch (X11EventKind(eventType, message)) {
        case XCB_PROPERTY_NOTIFY: {
            const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
            if (change->window == root_ && change->atom == clientList_ && !pending_.empty())
                checkClients();
            break;
        }
        case XCB_CLIENT_MESSAGE: takeChunk(*static_cast<const xcb_client_message_event_t*>(message)); break;
        default: break;
        }
        return false;
    }

private:
    struct Pending {
        std::string id;
        pid_t pid = 0;
        std::unique_ptr<QTimer> timer;
    };

    void end(const std::string& id, bool sendRemove)
    {
        const auto found = std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.id == id; });
        if (found == pending_.end())
            return;
        // The timer may be the caller: it goes once control is back in the event loop.
        found->timer.release()->deleteLater();
        pending_.erase(found);
        if (sendRemove)
            send(StartupMessage{"remove", {{"ID", id}}});
        if (pending_.empty()) {
            QGuiApplication::restoreOverrideCursor();
            checked_.clear();
        }
    }

    // Each window of the list is asked for its process once, all in one round.
    void checkClients()
    {
        const auto list = own(xcb_get_property_reply(connection_,
            xcb_get_property(connection_, 0, root_, clientList_, XCB_ATOM_WINDOW, 0, 0x10000), nullptr));
        if (!list || list->format != 32)
            return;
        const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));
        const auto count = static_cast<std::size_t>(xcb_get_property_value_length(list.get())) / sizeof(xcb_window_t);
        std::vector<std::pair<xcb_window_t, xcb_get_property_cookie_t>> asked;
        for (std::size_t index = 0; index < count; ++index)
            if (checked_.insert(windows[index]).second)
                asked.emplace_back(windows[index],
                    xcb_get_property(connection_, 0, windows[index], wmPid_, XCB_ATOM_CARDINAL, 0, 1));
        std::vector<std::string> shown;
        for (const auto& [window, cookie] : asked) {
            const auto reply = own(xcb_get_property_reply(connection_, cookie, nullptr));
            if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
                continue;
            const auto pid
                = static_cast<pid_t>(*static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get())));
            for (const Pending& start : pending_)
                if (start.pid == pid)
                    shown.push_back(start.id);
        }
        for (const auto& id : shown)
            end(id, true);
    }

    // Messages from every client are put together chunk by chunk, by the window they name.
    void takeChunk(const xcb_client_message_event_t& event)
    {
        if (event.format != 8 || (event.type != begin_ && event.type != more_))
            return;
        if (event.type == begin_)
            incoming_[event.window].clear();
        else if (!incoming_.contains(event.window))
            return;
        std::string& text = incoming_[event.window];
        const auto* bytes = reinterpret_cast<const char*>(event.data.data8);
        const auto* nul = std::find(bytes, bytes + ChunkSize, '\0');
        text.append(bytes, nul);
        if (nul == bytes + ChunkSize) {
            if (text.size() > LongestIncomingMessage)
                incoming_.erase(event.window);
            return;
        }
        const auto message = ParseStartupMessage(text);
        incoming_.erase(event.window);
        // A program that ends its start itself is not told again.
        if (message && message->type == "remove")
            if (const auto id = message->value("ID"))
                end(*id, false);
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_NONE;
    xcb_window_t sender_ = XCB_NONE;
    xcb_atom_t begin_ = XCB_NONE;
    xcb_atom_t more_ = XCB_NONE;
    xcb_atom_t clientList_;
    xcb_atom_t wmPid_;
    xcb_atom_t currentDesktop_;
    std::vector<Pending> pending_;
    std::set<xcb_window_t> checked_;
    std::map<xcb_window_t, std::string> incoming_;
};

StartupWatcher* watcher()
{
    static std::unique_ptr<StartupWatcher> instance;
    if (!instance)
        if (xcb_connection_t* connection = X11Connection(); connection && Ewmh())
            instance = std::make_unique<StartupWatcher>(connection, *Ewmh());
    return instance.get();
}

} // namespace

std::optional<StartupPlace> CurrentStartupPlace()
{
    StartupWatcher* x = watcher();
    if (!x)
        return std::nullopt;
    return StartupPlace{0, x->currentDesktop()};
}

void SendStartupMessage(const StartupMessage& message)
{
    if (StartupWatcher* x = watcher())
        x->send(message);
}

void WatchStartup(const std::string& id, pid_t pid, std::chrono::milliseconds timeout)
{
    if (StartupWatcher* x = watcher())
        x->watch(id, pid, timeout);
}

} // namespace platform::host
