#pragma once

#include "platform/DesktopNotifications.h"
#include "platform/FeedbackPort.h"

namespace verbalink {

// Hot-key feedback as a short transient desktop notification, for desktops where a window
// cannot be placed at the pointer (Wayland); a second text replaces the first.
class NotificationFeedback final : public FeedbackPort {
public:
    explicit NotificationFeedback(QDBusConnection bus) : m_notifications(std::move(bus)) {}
    void showFeedback(const QString& text) override;

private:
    DesktopNotifications m_notifications;
};

} // namespace verbalink
