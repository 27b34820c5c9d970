#include "platform/PortalRequest.h"

#include "platform/PortalNames.h"

#include <QDBusArgument>
#include <utility>

namespace verbalink {

PortalRequest::PortalRequest(QDBusConnection bus, const QString& token, Answer answer)
    : m_bus(std::move(bus)), m_path(pathFor(m_bus, token)), m_answer(std::move(answer))
{
    m_bus.connect(PortalNames::Service, m_path, PortalNames::RequestInterface,
                  QStringLiteral("Response"), this, SLOT(received(QDBusMessage)));
}

PortalRequest::~PortalRequest()
{
    m_bus.disconnect(PortalNames::Service, m_path, PortalNames::RequestInterface,
                     QStringLiteral("Response"), this, SLOT(received(QDBusMessage)));
}

QString PortalRequest::pathFor(const QDBusConnection& bus, const QString& token)
{
    // ":1.42" becomes "1_42", as the portal names its request objects.
    QString sender = bus.baseService().mid(1);
    sender.replace(u'.', u'_');
    return u"/org/freedesktop/portal/desktop/request/" + sender + u'/' + token;
}

void PortalRequest::received(const QDBusMessage& message)
{
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() < 2 || !m_answer)
        return;
    // The answer may delete this request; it is called last.
    const Answer answer = std::exchange(m_answer, nullptr);
    answer(arguments.at(0).toUInt(), qdbus_cast<QVariantMap>(arguments.at(1)));
}

} // namespace verbalink
