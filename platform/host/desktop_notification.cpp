#include "platform/host/desktop_notification.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

#include "platform/host/host_text.h"

namespace platform::host {
namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");

// What the service reads as markup in a body, written as text.
QString escapedForMarkup(const QString& text)
{
    QString escaped;
    for (const QChar character : text) {
        if (character == u'&')
            escaped += QStringLiteral("&amp;");
        else if (character == u'<')
            escaped += QStringLiteral("&lt;");
        else if (character == u'>')
            escaped += QStringLiteral("&gt;");
        else
            escaped += character;
    }
    return escaped;
}

// Every call is asynchronous. The service's capabilities are asked once, first: a body is
// escaped only for a service that reads markup in it. Under one key, a notification waits for
// the answer to the one before, whose id it replaces; only the latest waits.
class Notifier {
public:
    void show(std::uintptr_t key, DesktopNotification notification)
    {
        if (markup_) {
            send(key, std::move(notification), *markup_);
            return;
        }
        held_.emplace_back(key, std::move(notification));
        if (held_.size() == 1)
            askCapabilities();
    }

private:
    struct Slot {
        std::uint32_t shownId = 0;
        bool calling = false;
        std::optional<DesktopNotification> waiting;
    };

    void askCapabilities()
    {
        const auto call = QDBusMessage::createMethodCall(Service, Path, Service, QStringLiteral("GetCapabilities"));
        whenAnswered(call, [this](QDBusPendingCallWatcher& answer) {
            const QDBusPendingReply<QStringList> reply = answer;
            const bool readsMarkup = !reply.isError() && reply.value().contains(QStringLiteral("body-markup"));
            // Without an answer there is likely no service; the next notification asks again.
            if (!reply.isError())
                markup_ = readsMarkup;
            for (auto& [key, notification] : std::exchange(held_, {}))
                send(key, std::move(notification), readsMarkup);
        });
    }

    void send(std::uintptr_t key, DesktopNotification notification, bool readsMarkup)
    {
        Slot* slot = key ? &slots_[key] : nullptr;
        if (slot && slot->calling) {
            slot->waiting = std::move(notification);
            return;
        }
        if (slot)
            slot->calling = true;
        const QString body = ToHostText(notification.body);
        QVariantMap hints;
        if (!notification.desktopEntry.empty())
            hints.insert(QStringLiteral("desktop-entry"), ToHostText(notification.desktopEntry));
        auto call = QDBusMessage::createMethodCall(Service, Path, Service, QStringLiteral("Notify"));
        call << ToHostText(notification.appName) << static_cast<uint>(slot ? slot->shownId : 0)
             << ToHostText(notification.icon) << ToHostText(notification.summary)
             << (readsMarkup ? escapedForMarkup(body) : body) << QStringList() << hints << -1;
        whenAnswered(call, [this, key, readsMarkup](QDBusPendingCallWatcher& answer) {
            if (!key)
                return;
            Slot& answered = slots_[key];
            const QDBusPendingReply<uint> reply = answer;
            if (!reply.isError())
                answered.shownId = reply.value();
            answered.calling = false;
            if (answered.waiting)
                send(key, *std::exchange(answered.waiting, std::nullopt), readsMarkup);
        });
    }

    template <class Handler> void whenAnswered(const QDBusMessage& call, Handler handler)
    {
        auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call));
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [handler](QDBusPendingCallWatcher* answer) {
            handler(*answer);
            answer->deleteLater();
        });
    }

    std::optional<bool> markup_;
    std::vector<std::pair<std::uintptr_t, DesktopNotification>> held_;
    std::map<std::uintptr_t, Slot> slots_;
};

} // namespace

void ShowDesktopNotification(std::uintptr_t key, DesktopNotification notification)
{
    // The answers arrive through the toolkit's event loop; without one there is nobody to tell.
    if (!QCoreApplication::instance())
        return;
    static Notifier notifier;
    notifier.show(key, std::move(notification));
}

} // namespace platform::host
