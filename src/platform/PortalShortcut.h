#pragma once

#include <QDBusArgument>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

namespace verbalink {

// One entry of the desktop portal's shortcut lists (`a(sa{sv})`): an id and its options, such
// as "description", "preferred_trigger" or the desktop's "trigger_description".
struct PortalShortcut {
    QString id;
    QVariantMap options;

    // Registers the entry and its list with QtDBus; safe to call more than once.
    static void registerTypes();
};

QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut);
const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut);

} // namespace verbalink

Q_DECLARE_METATYPE(verbalink::PortalShortcut)
