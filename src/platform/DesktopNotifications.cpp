#include "platform/DesktopNotifications.h"

#include "platform/PortalNames.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

namespace verbalink {

namespace {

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
                    AnswerTimeoutMs)
               .type() == QDBusMessage::ReplyMessage;
}

bool DesktopNotifications::show(const QString& key, const Note& note)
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
    call << QStringLiteral("Verbalink") << m_ids.value(key, 0u) << QString() << note.summary
         << note.body.toHtmlEscaped() << QStringList() << hints << note.timeoutMs;
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, AnswerTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    m_ids.insert(key, reply.arguments().at(0).toUInt());
    return true;
}

} // namespace verbalink
