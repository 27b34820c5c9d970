#include "FakePortal.h"

#include "platform/PortalNames.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace verbalink::testing {

FakePortal::FakePortal(QDBusConnection bus) : m_bus(std::move(bus))
{
    PortalShortcut::registerTypes();
}

bool FakePortal::start(QString& error)
{
    if (!m_bus.registerObject(PortalNames::Path, this,
                              QDBusConnection::ExportAllSlots |
                                  QDBusConnection::ExportAllProperties) ||
        !m_bus.registerService(PortalNames::Service)) {
        error = u"fake portal: "_s + m_bus.lastError().message();
        return false;
    }
    return true;
}

QDBusObjectPath FakePortal::respondLater(const QVariantMap& options, uint response,
                                         QVariantMap results)
{
    QString sender = message().service().mid(1);
    sender.replace(u'.', u'_');
    const QString path = u"/org/freedesktop/portal/desktop/request/"_s + sender + u'/' +
                         options.value(u"handle_token"_s).toString();
    // The answer follows the reply, as the real portal's does.
    QTimer::singleShot(0, this, [this, path, response, results] {
        QDBusMessage signal =
            QDBusMessage::createSignal(path, PortalNames::RequestInterface, u"Response"_s);
        signal << response << results;
        m_bus.send(signal);
    });
    return QDBusObjectPath(path);
}

QDBusObjectPath FakePortal::CreateSession(const QVariantMap& options)
{
    const QString path = u"/org/freedesktop/portal/desktop/session/test/"_s +
                         options.value(u"session_handle_token"_s).toString();
    auto* object = new FakePortalSession(*this, path);
    object->setParent(this);
    m_bus.registerObject(path, object, QDBusConnection::ExportAllSlots);
    sessions.append({path, {}, false});
    return respondLater(options, 0, {{u"session_handle"_s, path}});
}

QDBusObjectPath FakePortal::BindShortcuts(const QDBusObjectPath& session,
                                          const QList<PortalShortcut>& shortcuts, const QString&,
                                          const QVariantMap& options)
{
    Session* bound = find(session.path());
    if (!bound || refuseBinding)
        return respondLater(options, 2, {});
    bound->shortcuts = shortcuts;
    return respondLater(options, 0, {{u"shortcuts"_s, describedShortcuts(*bound)}});
}

QDBusObjectPath FakePortal::ListShortcuts(const QDBusObjectPath& session,
                                          const QVariantMap& options)
{
    const Session* listed = find(session.path());
    return listed ? respondLater(options, 0, {{u"shortcuts"_s, describedShortcuts(*listed)}})
                  : respondLater(options, 2, {});
}

QVariant FakePortal::describedShortcuts(const Session& session) const
{
    QList<PortalShortcut> described;
    for (PortalShortcut shortcut : session.shortcuts) {
        shortcut.options = {
            {u"description"_s, shortcut.options.value(u"description"_s)},
            {u"trigger_description"_s,
             chosenTriggers.value(shortcut.id,
                                  shortcut.options.value(u"preferred_trigger"_s).toString())}};
        described.append(shortcut);
    }
    return QVariant::fromValue(described);
}

FakePortal::Session* FakePortal::find(const QString& path)
{
    for (Session& session : sessions) {
        if (session.path == path && !session.closed)
            return &session;
    }
    return nullptr;
}

const FakePortal::Session* FakePortal::openSession() const
{
    for (const Session& session : sessions) {
        if (!session.closed)
            return &session;
    }
    return nullptr;
}

void FakePortal::closeSession(const QString& path)
{
    if (Session* session = find(path))
        session->closed = true;
}

void FakePortal::activate(const QString& shortcutId)
{
    const Session* session = openSession();
    if (!session)
        return;
    QDBusMessage signal = QDBusMessage::createSignal(
        PortalNames::Path, PortalNames::ShortcutsInterface, u"Activated"_s);
    signal << QVariant::fromValue(QDBusObjectPath(session->path)) << shortcutId << qulonglong(1)
           << QVariantMap();
    m_bus.send(signal);
}

void FakePortal::reportChange()
{
    const Session* session = openSession();
    if (!session)
        return;
    QDBusMessage signal = QDBusMessage::createSignal(
        PortalNames::Path, PortalNames::ShortcutsInterface, u"ShortcutsChanged"_s);
    signal << QVariant::fromValue(QDBusObjectPath(session->path)) << describedShortcuts(*session);
    m_bus.send(signal);
}

} // namespace verbalink::testing
