#include "program/DesktopAdapters.h"

#include "platform/DesktopNotifications.h"
#include "platform/NotificationFeedback.h"
#include "platform/PortalHotKeys.h"
#include "ui/PointerFeedback.h"
#include "ui/PopupPresenter.h"
#include "ui/X11HotKeys.h"

#include <QDBusConnection>

namespace verbalink {

bool DesktopAdapters::windowsPlaceThemselves()
{
    return PopupPresenter::windowsPlaceThemselves();
}

std::unique_ptr<HotKeyPort> DesktopAdapters::hotKeys(const Log& log)
{
    auto x11 = std::make_unique<X11HotKeys>();
    if (x11->isAvailable())
        return x11;
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected() && PortalHotKeys::offeredOn(bus)) {
        log(QStringLiteral("Hot keys: through the desktop portal's global shortcuts"));
        return std::make_unique<PortalHotKeys>(bus, log);
    }
    // Grabs nothing; the hot keys say so in the log and their help.
    return x11;
}

std::unique_ptr<FeedbackPort> DesktopAdapters::feedback()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (windowsPlaceThemselves() || !DesktopNotifications::offeredOn(bus))
        return std::make_unique<PointerFeedback>();
    return std::make_unique<NotificationFeedback>(bus);
}

} // namespace verbalink
