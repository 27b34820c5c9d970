#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QString>
#include <optional>

namespace verbalink {

// The desktop's notifications (`org.freedesktop.Notifications`): each shown under a key of the
// caller's, replacing the one shown before under the same key. GUI thread only; nothing waits for
// the server, whose answer carries the id the next replacement under that key needs.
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

    // Sends the note without waiting; false when the bus cannot carry it. While the server has
    // not yet answered for a key, the key's newest note waits for that answer and its id.
    bool show(const QString& key, const Note& note);

private:
    struct Shown {
        uint id = 0;
        bool answerPending = false;
        std::optional<Note> waiting;
    };

    bool send(const QString& key, const Note& note);
    void answered(const QString& key, std::optional<uint> id);

    QDBusConnection m_bus;
    QHash<QString, Shown> m_shown;
    // Parent of the calls in flight: they end with this object, so no answer outlives it.
    QObject m_calls;
};

} // namespace verbalink
