#pragma once

#include <QString>

namespace verbalink {

// The names of the XDG desktop portal and the notification service on the session bus.
struct PortalNames {
    static inline const QString Service = QStringLiteral("org.freedesktop.portal.Desktop");
    static inline const QString Path = QStringLiteral("/org/freedesktop/portal/desktop");
    static inline const QString ShortcutsInterface =
        QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
    static inline const QString RequestInterface = QStringLiteral("org.freedesktop.portal.Request");
    static inline const QString SessionInterface = QStringLiteral("org.freedesktop.portal.Session");
    static inline const QString NotificationService =
        QStringLiteral("org.freedesktop.Notifications");
    static inline const QString NotificationPath = QStringLiteral("/org/freedesktop/Notifications");
};

} // namespace verbalink
