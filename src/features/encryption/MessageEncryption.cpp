#include "features/encryption/MessageEncryption.h"

namespace verbalink {

MessageEncryption::MessageEncryption(bool popupOn, Dependencies dependencies, QObject* parent)
    : QObject(parent), m_dependencies(std::move(dependencies)), m_popup(popupOn)
{}

bool MessageEncryption::handleCommand(int command)
{
    switch (command) {
    case CommandId::EnableEncryption:
        m_enabled = !m_enabled;
        check(CommandId::EnableEncryption, m_enabled);
        return true;
    case CommandId::ViewDecrypted:
        if (m_dependencies.openView && !(m_dependencies.isViewOpen && m_dependencies.isViewOpen()))
            m_dependencies.openView();
        return true;
    case CommandId::DecryptedAutoPopup:
        m_popup = !m_popup;
        if (m_dependencies.writePopup)
            m_dependencies.writePopup(m_popup);
        check(CommandId::DecryptedAutoPopup, m_popup);
        return true;
    default:
        return false;
    }
}

void MessageEncryption::messageListed()
{
    if (m_dependencies.isViewOpen && m_dependencies.isViewOpen())
        return;
    if (m_popup)
        Q_EMIT viewRequested();
}

void MessageEncryption::check(int command, bool checked)
{
    if (m_dependencies.setChecked)
        m_dependencies.setChecked(command, checked);
}

} // namespace verbalink
