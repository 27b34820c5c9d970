#include "FakeNotificationServer.h"

#include <QDBusArgument>
#include <QDBusError>

using namespace Qt::StringLiterals;

namespace verbalink::testing {

bool FakeNotificationServer::start(QString& error)
{
    if (!m_bus.registerObject(u"/org/freedesktop/Notifications"_s, this,
                              QDBusConnection::ExportAllSlots) ||
        !m_bus.registerService(u"org.freedesktop.Notifications"_s)) {
        error = u"fake notification server: "_s + m_bus.lastError().message();
        return false;
    }
    return true;
}

uint FakeNotificationServer::Notify(const QString&, uint replacesId, const QString&,
                                    const QString& summary, const QString& body, const QStringList&,
                                    const QVariantMap& hints, int expireTimeout)
{
    Shown note{replacesId ? replacesId : ++m_lastId, replacesId, summary, body, expireTimeout,
               hints.value(u"transient"_s).toBool()};
    const QVariant image = hints.value(u"image-data"_s);
    if (image.canConvert<QDBusArgument>()) {
        const QDBusArgument argument = image.value<QDBusArgument>();
        int stride = 0, bits = 0, channels = 0;
        bool alpha = false;
        QByteArray data;
        argument.beginStructure();
        argument >> note.imageWidth >> note.imageHeight >> stride >> alpha >> bits >> channels >>
            data;
        argument.endStructure();
        note.imageBytes = data.size();
    }
    QMutexLocker lock(&m_mutex);
    shown.append(note);
    if (m_holding) {
        setDelayedReply(true);
        m_held.append(message().createReply(note.id));
    }
    return note.id;
}

void FakeNotificationServer::holdAnswers()
{
    QMutexLocker lock(&m_mutex);
    m_holding = true;
}

void FakeNotificationServer::answerHeld()
{
    QMutexLocker lock(&m_mutex);
    m_holding = false;
    for (const QDBusMessage& reply : std::exchange(m_held, {}))
        m_bus.send(reply);
}

qsizetype FakeNotificationServer::shownCount() const
{
    QMutexLocker lock(&m_mutex);
    return shown.size();
}

QString FakeNotificationServer::GetServerInformation(QString& vendor, QString& version,
                                                     QString& specVersion)
{
    vendor = u"test"_s;
    version = u"1"_s;
    specVersion = u"1.2"_s;
    return u"fake"_s;
}

} // namespace verbalink::testing
