#include "WaylandCompositor.h"

#include "EventWait.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace verbalink::testing {

WaylandCompositor::~WaylandCompositor()
{
    if (m_weston.state() == QProcess::NotRunning)
        return;
    m_weston.terminate();
    if (!m_weston.waitForFinished(5000)) {
        m_weston.kill();
        m_weston.waitForFinished();
    }
}

bool WaylandCompositor::start(const QString& runtimeDir, QString& error)
{
    QDir().mkpath(runtimeDir);
    // Wayland clients refuse a runtime folder that others can read.
    QFile::setPermissions(runtimeDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_socket = u"verbalink-test-"_s + QString::number(QCoreApplication::applicationPid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"XDG_RUNTIME_DIR"_s, runtimeDir);
    env.remove(u"WAYLAND_DISPLAY"_s);
    env.remove(u"DISPLAY"_s);
    m_weston.setProcessEnvironment(env);
    m_weston.setProcessChannelMode(QProcess::MergedChannels);
    m_weston.start(QStringLiteral(WESTON_EXECUTABLE),
                   {u"--backend=headless-backend.so"_s, u"--socket="_s + m_socket,
                    u"--idle-time=0"_s, u"--width=1024"_s, u"--height=768"_s});
    if (!m_weston.waitForStarted()) {
        error = u"weston did not start: "_s + m_weston.errorString();
        return false;
    }
    const QString socket = runtimeDir + u'/' + m_socket;
    if (!waitUntil([&] {
            return QFileInfo::exists(socket) || m_weston.state() == QProcess::NotRunning;
        }) ||
        !QFileInfo::exists(socket)) {
        error = u"weston made no socket: "_s + QString::fromUtf8(m_weston.readAll());
        return false;
    }
    return true;
}

} // namespace verbalink::testing
