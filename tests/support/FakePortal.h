#pragma once

#include "platform/PortalShortcut.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace verbalink::testing {

// The desktop portal's global shortcuts as a test needs them, on the test's own bus: sessions
// with the shortcuts bound in them, the requests' `Response`, and `Activated` and
// `ShortcutsChanged` sent on demand.
class FakePortal final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.GlobalShortcuts")
    Q_PROPERTY(uint version READ version)
public:
    struct Session {
        QString path;
        QList<PortalShortcut> shortcuts;
        bool closed = false;
    };

    explicit FakePortal(QDBusConnection bus);
    // Takes the portal's name and object on the bus.
    bool start(QString& error);

    uint version() const { return 1; }
    // The desktop refuses the next bindings (the user said no).
    bool refuseBinding = false;
    QList<Session> sessions;
    // The triggers the desktop reports, by shortcut id; the preferred trigger otherwise.
    QMap<QString, QString> chosenTriggers;

    const Session* openSession() const;
    void activate(const QString& shortcutId);
    void reportChange();
    // Called by the session objects.
    void closeSession(const QString& path);

public Q_SLOTS:
    QDBusObjectPath CreateSession(const QVariantMap& options);
    QDBusObjectPath BindShortcuts(const QDBusObjectPath& session,
                                  const QList<verbalink::PortalShortcut>& shortcuts,
                                  const QString& parentWindow, const QVariantMap& options);
    QDBusObjectPath ListShortcuts(const QDBusObjectPath& session, const QVariantMap& options);

private:
    QDBusObjectPath respondLater(const QVariantMap& options, uint response, QVariantMap results);
    QVariant describedShortcuts(const Session& session) const;
    Session* find(const QString& path);

    QDBusConnection m_bus;
};

// One session object of the fake portal: its `Close`.
class FakePortalSession final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Session")
public:
    FakePortalSession(FakePortal& portal, QString path) : m_portal(portal), m_path(std::move(path))
    {}

public Q_SLOTS:
    void Close() { m_portal.closeSession(m_path); }

private:
    FakePortal& m_portal;
    QString m_path;
};

} // namespace verbalink::testing
