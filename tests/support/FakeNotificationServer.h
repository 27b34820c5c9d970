#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace verbalink::testing {

// A desktop notification server on the test's bus that keeps what it was asked to show.
class FakeNotificationServer final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Shown {
        uint id;
        uint replaced;
        QString summary;
        QString body;
        int timeoutMs;
        bool transient;
        // From the image-data hint; 0 without one.
        int imageWidth = 0;
        int imageHeight = 0;
        qsizetype imageBytes = 0;
    };

    explicit FakeNotificationServer(QDBusConnection bus) : m_bus(std::move(bus)) {}
    bool start(QString& error);

    QList<Shown> shown;

    // While held, Notify calls are taken but answered only by answerHeld(), as a hung server's
    // would be. Both thread-safe, as is shownCount().
    void holdAnswers();
    void answerHeld();
    qsizetype shownCount() const;

public Q_SLOTS:
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon,
                const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& hints, int expireTimeout);
    void CloseNotification(uint) {}
    QStringList GetCapabilities() { return {QStringLiteral("body")}; }
    QString GetServerInformation(QString& vendor, QString& version, QString& specVersion);

private:
    QDBusConnection m_bus;
    uint m_lastId = 0;
    mutable QMutex m_mutex;
    bool m_holding = false;
    QList<QDBusMessage> m_held;
};

} // namespace verbalink::testing
