#include "platform/NotificationFeedback.h"

namespace verbalink {

void NotificationFeedback::showFeedback(const QString& text)
{
    DesktopNotifications::Note note;
    note.summary = QStringLiteral("Verbalink");
    note.body = text;
    note.timeoutMs = 1000;
    note.transient = true;
    m_notifications.show(QStringLiteral("hot-key feedback"), note);
}

} // namespace verbalink
