#include "platform/PortalHotKeys.h"

#include "platform/PortalNames.h"
#include "platform/PortalRequest.h"
#include "platform/PortalShortcut.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QTimer>
#include <QtCore/qnamespace.h>

namespace verbalink {

namespace {

// The probe holds up the start only while the bus starts a portal that is not running yet (at
// login, say); a shorter wait would lose the hot keys for the whole session.
constexpr int ProbeTimeoutMs = 3000;

const QString IdPrefix = QStringLiteral("verbalink-");

QString shortcutId(int id)
{
    return IdPrefix + QString::number(id);
}

int idOf(const QString& shortcut)
{
    bool ok = false;
    const int id = shortcut.startsWith(IdPrefix) ? shortcut.mid(IdPrefix.size()).toInt(&ok) : 0;
    return ok ? id : -1;
}

QString keyName(int key)
{
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return u'F' + QString::number(key - Qt::Key_F1 + 1);
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return QString(QChar(key));
    if (key == Qt::Key_Space)
        return QStringLiteral("space");
    return {};
}

} // namespace

PortalHotKeys::PortalHotKeys(QDBusConnection bus, Log log)
    : m_bus(std::move(bus)), m_log(std::move(log))
{
    PortalShortcut::registerTypes();
    m_bus.connect(PortalNames::Service, PortalNames::Path, PortalNames::ShortcutsInterface,
                  QStringLiteral("Activated"), this, SLOT(activated(QDBusMessage)));
    m_bus.connect(PortalNames::Service, PortalNames::Path, PortalNames::ShortcutsInterface,
                  QStringLiteral("ShortcutsChanged"), this, SLOT(shortcutsChanged(QDBusMessage)));
}

PortalHotKeys::~PortalHotKeys()
{
    m_request.reset();
    closeSession();
}

bool PortalHotKeys::offeredOn(const QDBusConnection& bus)
{
    QDBusMessage get = QDBusMessage::createMethodCall(
        PortalNames::Service, PortalNames::Path, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << PortalNames::ShortcutsInterface << QStringLiteral("version");
    return bus.call(get, QDBus::Block, ProbeTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

QString PortalHotKeys::triggerFor(int modifiers, int key)
{
    QString trigger;
    if (modifiers & Control)
        trigger += u"CTRL+";
    if (modifiers & Alt)
        trigger += u"ALT+";
    if (modifiers & Shift)
        trigger += u"SHIFT+";
    return trigger + keyName(key);
}

bool PortalHotKeys::grab(int id, int modifiers, int key, const QString& description)
{
    if (keyName(key).isEmpty() || m_wanted.contains(id))
        return false;
    m_wanted.insert(id, {triggerFor(modifiers, key), description});
    scheduleBind();
    return true;
}

void PortalHotKeys::release(int id)
{
    if (m_wanted.remove(id) > 0)
        scheduleBind();
}

void PortalHotKeys::scheduleBind()
{
    // A new choice releases and grabs every key at once: one session for all of them.
    if (m_bindScheduled)
        return;
    m_bindScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_bindScheduled = false;
        bind();
    });
}

QString PortalHotKeys::nextToken()
{
    return u"verbalink" + QString::number(++m_tokens);
}

QDBusMessage PortalHotKeys::portalCall(const QString& method) const
{
    return QDBusMessage::createMethodCall(PortalNames::Service, PortalNames::Path,
                                          PortalNames::ShortcutsInterface, method);
}

void PortalHotKeys::bind()
{
    closeSession();
    if (m_wanted.isEmpty())
        return;
    const QString token = nextToken();
    m_request = std::make_unique<PortalRequest>(
        m_bus, token,
        [this](uint response, const QVariantMap& results) { sessionCreated(response, results); });
    QDBusMessage call = portalCall(QStringLiteral("CreateSession"));
    call << QVariantMap{{QStringLiteral("handle_token"), token},
                        {QStringLiteral("session_handle_token"), nextToken()}};
    m_bus.call(call, QDBus::NoBlock);
}

void PortalHotKeys::dropRequest()
{
    // Called from the request's own answer: it goes once that has returned.
    if (m_request)
        m_request.release()->deleteLater();
}

void PortalHotKeys::sessionCreated(uint response, const QVariantMap& results)
{
    dropRequest();
    const QVariant handle = results.value(QStringLiteral("session_handle"));
    m_session = handle.canConvert<QDBusObjectPath>() ? handle.value<QDBusObjectPath>().path()
                                                     : handle.toString();
    if (response != 0 || m_session.isEmpty()) {
        m_session.clear();
        m_log(QStringLiteral("Hot keys: the desktop portal refused a shortcut session (%1)")
                  .arg(response));
        return;
    }
    QList<PortalShortcut> shortcuts;
    for (auto wanted = m_wanted.cbegin(); wanted != m_wanted.cend(); ++wanted) {
        shortcuts.append({shortcutId(wanted.key()),
                          {{QStringLiteral("description"), wanted->description},
                           {QStringLiteral("preferred_trigger"), wanted->trigger}}});
    }
    const QString token = nextToken();
    m_request = std::make_unique<PortalRequest>(
        m_bus, token, [this](uint answer, const QVariantMap& bound) { keysBound(answer, bound); });
    QDBusMessage call = portalCall(QStringLiteral("BindShortcuts"));
    call << QVariant::fromValue(QDBusObjectPath(m_session)) << QVariant::fromValue(shortcuts)
         << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
    m_bus.call(call, QDBus::NoBlock);
}

void PortalHotKeys::keysBound(uint response, const QVariantMap& results)
{
    dropRequest();
    if (response != 0) {
        m_log(QStringLiteral("Hot keys: the desktop portal refused the keys (%1)").arg(response));
        closeSession();
        return;
    }
    readTriggers(results.value(QStringLiteral("shortcuts")));
    m_log(QStringLiteral("Hot keys: the desktop bound %1 keys").arg(m_bound.size()));
}

void PortalHotKeys::readTriggers(const QVariant& shortcuts)
{
    m_bound.clear();
    for (const PortalShortcut& shortcut : qdbus_cast<QList<PortalShortcut>>(shortcuts)) {
        const int id = idOf(shortcut.id);
        const QString trigger =
            shortcut.options.value(QStringLiteral("trigger_description")).toString();
        if (m_wanted.contains(id))
            m_bound.insert(id, trigger.isEmpty() ? m_wanted.value(id).trigger : trigger);
    }
}

void PortalHotKeys::closeSession()
{
    dropRequest();
    m_bound.clear();
    if (m_session.isEmpty())
        return;
    m_bus.call(QDBusMessage::createMethodCall(PortalNames::Service, m_session,
                                              PortalNames::SessionInterface,
                                              QStringLiteral("Close")),
               QDBus::NoBlock);
    m_session.clear();
}

void PortalHotKeys::activated(const QDBusMessage& message)
{
    const QList<QVariant> arguments = message.arguments();
    if (m_session.isEmpty() || arguments.size() < 2 ||
        arguments.at(0).value<QDBusObjectPath>().path() != m_session)
        return;
    const int id = idOf(arguments.at(1).toString());
    if (m_wanted.contains(id))
        notifyPressed(id);
}

void PortalHotKeys::shortcutsChanged(const QDBusMessage& message)
{
    const QList<QVariant> arguments = message.arguments();
    if (m_session.isEmpty() || arguments.size() < 2 ||
        arguments.at(0).value<QDBusObjectPath>().path() != m_session)
        return;
    readTriggers(arguments.at(1));
    m_log(QStringLiteral("Hot keys: the desktop changed the keys, %1 bound").arg(m_bound.size()));
}

} // namespace verbalink
