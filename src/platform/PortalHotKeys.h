#pragma once

#include "platform/HotKeyPort.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QMap>
#include <QObject>
#include <functional>
#include <memory>

namespace verbalink {

class PortalRequest;

// Global hot keys through the desktop portal's global shortcuts, for Wayland: the keys grabbed
// in one event-loop turn are bound together in a session of their own (a changed set closes
// the old session and binds anew), presses come back as `Activated`, and the desktop's own
// choice of triggers, reported when binding and by `ShortcutsChanged`, is kept for the help.
class PortalHotKeys final : public QObject, public HotKeyPort {
    Q_OBJECT
public:
    using Log = std::function<void(const QString& line)>;

    PortalHotKeys(QDBusConnection bus, Log log);
    ~PortalHotKeys() override;

    // Whether a portal on the bus answers for global shortcuts (asked once, waiting briefly).
    static bool offeredOn(const QDBusConnection& bus);
    // "CTRL+ALT+SHIFT+F1": the trigger syntax of the portal.
    static QString triggerFor(int modifiers, int key);

    bool grab(int id, int modifiers, int key, const QString& description) override;
    void release(int id) override;
    bool isAvailable() const override { return true; }
    QMap<int, QString> boundTriggers() const override { return m_bound; }
    // The session the keys are bound in now, empty while none is.
    QString session() const { return m_session; }

private Q_SLOTS:
    void activated(const QDBusMessage& message);
    void shortcutsChanged(const QDBusMessage& message);

private:
    struct Wanted {
        QString trigger;
        QString description;
    };

    void scheduleBind();
    void bind();
    void sessionCreated(uint response, const QVariantMap& results);
    void keysBound(uint response, const QVariantMap& results);
    void readTriggers(const QVariant& shortcuts);
    void closeSession();
    void dropRequest();
    QString nextToken();
    QDBusMessage portalCall(const QString& method) const;

    QDBusConnection m_bus;
    Log m_log;
    QMap<int, Wanted> m_wanted;
    QMap<int, QString> m_bound;
    QString m_session;
    std::unique_ptr<PortalRequest> m_request;
    bool m_bindScheduled = false;
    int m_tokens = 0;
};

} // namespace verbalink
