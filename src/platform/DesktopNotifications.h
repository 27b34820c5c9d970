#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QHash>
#include <QString>

namespace verbalink {

// The desktop's notifications (`org.freedesktop.Notifications`): each shown under a key of the
// caller's, replacing the one shown before under the same key. GUI thread only; each call waits
// briefly for the server's answer, which carries the id the next replacement needs.
class DesktopNotifications {
public:
    // A picture as the `image-data` hint carries it: RGBA, 8 bits a sample.
    struct Image {
        int width = 0;
        int height = 0;
        int rowStride = 0;
        QByteArray rgba;
    };
    struct Note {
        QString summary;
        // Plain text; it is escaped for servers that read markup.
        QString body;
        Image image;
        // -1: the server's default.
        int timeoutMs = -1;
        // Shown without being kept in the desktop's history.
        bool transient = false;
    };

    explicit DesktopNotifications(QDBusConnection bus);
    // Whether a notification server answers on the bus.
    static bool offeredOn(const QDBusConnection& bus);

    // False when no server took it.
    bool show(const QString& key, const Note& note);

private:
    QDBusConnection m_bus;
    QHash<QString, uint> m_ids;
};

} // namespace verbalink
