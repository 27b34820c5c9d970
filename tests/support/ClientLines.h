#pragma once

#include <QString>
#include <QStringList>

namespace verbalink::test {

// The bus name the tests' chat client attaches from.
inline const QString ClientName = QStringLiteral(":1.42");

// The four notifications the client sends for one chat message, in the order it sends them.
inline QStringList chatMessageLines(qint32 id, const QString& status, const QString& chat,
                                    const QString& from, const QString& body)
{
    const QString prefix = QStringLiteral("CHATMESSAGE %1 ").arg(id);
    return {
        prefix + QStringLiteral("STATUS ") + status, prefix + QStringLiteral("CHATNAME ") + chat,
        prefix + QStringLiteral("FROM_HANDLE ") + from, prefix + QStringLiteral("BODY ") + body};
}

} // namespace verbalink::test
