#include "features/popups/PopupContentSource.h"

#include "skype/ContactOperations.h"

#include <QFileInfo>

namespace verbalink {

PopupContentSource::PopupContentSource(QString avatarFolder, Dependencies dependencies)
    : m_avatarFolder(std::move(avatarFolder)), m_dependencies(std::move(dependencies))
{}

PopupContent PopupContentSource::prepare(const QString& message, const QString& partner)
{
    requestAvatarsOnce();
    PopupContent content{message, m_dependencies.displayName(partner), QString()};
    // An unknown sender still gets a name on the popup.
    if (content.senderName.isEmpty())
        content.senderName = partner;
    const QString path = ContactOperations::avatarPath(m_avatarFolder, partner);
    if (!path.isEmpty() && QFileInfo(path).isFile())
        content.picturePath = path;
    else
        m_avatarsLoaded = false; // the next popup asks the client for the pictures again
    return content;
}

void PopupContentSource::requestAvatarsOnce()
{
    if (m_avatarsLoaded || m_avatarLoadRunning.exchange(true))
        return;
    if (m_dependencies.hasContacts() || m_dependencies.refreshContacts()) {
        m_dependencies.refreshAvatars(m_avatarFolder);
        m_avatarsLoaded = true;
    }
    m_avatarLoadRunning = false;
}

} // namespace verbalink
