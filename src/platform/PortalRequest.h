#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QVariantMap>
#include <functional>

namespace verbalink {

// One call to the desktop portal that answers later: the `Response` signal of its request
// object, whose path follows from the caller's name and the handle token it passed.
class PortalRequest final : public QObject {
    Q_OBJECT
public:
    using Answer = std::function<void(uint response, const QVariantMap& results)>;

    // Listens on the request path for `token` before the call is made, so no answer is missed.
    PortalRequest(QDBusConnection bus, const QString& token, Answer answer);
    ~PortalRequest() override;

    static QString pathFor(const QDBusConnection& bus, const QString& token);

private Q_SLOTS:
    void received(const QDBusMessage& message);

private:
    QDBusConnection m_bus;
    QString m_path;
    Answer m_answer;
};

} // namespace verbalink
