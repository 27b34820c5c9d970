#include "platform/DesktopNotifications.h"

#include "platform/PortalNames.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>
#include <utility>

namespace verbalink {

namespace {

// The probe holds up the start only while the bus starts a server that is not running yet; a
// shorter wait would leave the popups as windows for the whole session.
constexpr int ProbeTimeoutMs = 2000;
constexpr int AnswerTimeoutMs = 2000;

QDBusMessage notificationCall(const QString& method)
{
    return QDBusMessage::createMethodCall(PortalNames::NotificationService,
                                          PortalNames::NotificationPath,
                                          PortalNames::NotificationService, method);
}

QVariant imageData(const DesktopNotifications::Image& image)
{
    QDBusArgument argument;
    argument.beginStructure();
    argument << image.width << image.height << image.rowStride << true << 8 << 4 << image.rgba;
    argument.endStructure();
    return QVariant::fromValue(argument);
}

} // namespace

DesktopNotifications::DesktopNotifications(QDBusConnection bus) : m_bus(std::move(bus)) {}

bool DesktopNotifications::offeredOn(const QDBusConnection& bus)
{
    return bus.call(notificationCall(QStringLiteral("GetServerInformation")), QDBus::Block,
                    ProbeTimeoutMs)
               .type() == QDBusMessage::ReplyMessage;
}

bool DesktopNotifications::show(const QString& key, const Note& note)
{
    Shown& shown = m_shown[key];
    if (shown.answerPending) {
        // Notes in between would be replaced at once anyway: only the newest is kept.
        shown.waiting = note;
        return m_bus.isConnected();
    }
    return send(key, note);
}

bool DesktopNotifications::send(const QString& key, const Note& note)
{
    QVariantMap hints;
    // The image must hold what it claims, or a server reading it would read past its end.
    const bool hasImage =
        note.image.width > 0 && note.image.height > 0 &&
        note.image.rowStride >= 4 * note.image.width &&
        note.image.rgba.size() >=
            qsizetype(note.image.rowStride) * (note.image.height - 1) + 4 * note.image.width;
    if (hasImage)
        hints.insert(QStringLiteral("image-data"), imageData(note.image));
    if (note.transient)
        hints.insert(QStringLiteral("transient"), true);
    QDBusMessage call = notificationCall(QStringLiteral("Notify"));
    call << QStringLiteral("Verbalink") << m_shown.value(key).id << QString() << note.summary
         << note.body.toHtmlEscaped() << QStringList() << hints << note.timeoutMs;
    const QDBusPendingCall pending = m_bus.asyncCall(call, AnswerTimeoutMs);
    if (pending.isFinished() && pending.isError())
        return false;
    m_shown[key].answerPending = true;
    auto* watcher = new QDBusPendingCallWatcher(pending, &m_calls);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &m_calls,
                     [this, key](QDBusPendingCallWatcher* finished) {
                         finished->deleteLater();
                         const QDBusPendingReply<uint> reply = *finished;
                         answered(key,
                                  reply.isValid() ? std::optional(reply.value()) : std::nullopt);
                     });
    return true;
}

void DesktopNotifications::answered(const QString& key, std::optional<uint> id)
{
    Shown& shown = m_shown[key];
    shown.answerPending = false;
    // Without an answer the last known id stays: replacing it is still the best guess.
    if (id)
        shown.id = *id;
    if (shown.waiting) {
        const Note next = *std::exchange(shown.waiting, std::nullopt);
        send(key, next);
    }
}

} // namespace verbalink
