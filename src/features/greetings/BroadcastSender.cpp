#include "features/greetings/BroadcastSender.h"

#include "platform/Clock.h"

namespace verbalink {

BroadcastSender::Outcome BroadcastSender::send(const QString& message, qsizetype count,
                                               const std::function<void(qsizetype done)>& progress,
                                               const std::atomic<bool>& cancel)
{
    if (count <= 0)
        return Outcome::NoContacts;
    m_dependencies.setRunning(true);
    Outcome outcome = Outcome::Sent;
    for (qsizetype i = 0; i < count; ++i) {
        if (cancel) {
            outcome = Outcome::Cancelled;
            break;
        }
        progress(i + 1);
        m_dependencies.post(m_dependencies.handleAt(i), message);
        m_dependencies.clock.sleepMs(PauseMs);
    }
    m_dependencies.setRunning(false);
    return outcome;
}

} // namespace verbalink
