#pragma once

#include <QProcess>
#include <QString>

namespace verbalink::testing {

// A private Wayland compositor (weston with its headless backend) for one test, its socket in
// the runtime folder it is given.
class WaylandCompositor {
public:
    ~WaylandCompositor();
    // `runtimeDir` becomes the compositor's XDG_RUNTIME_DIR (made 0700 if missing).
    bool start(const QString& runtimeDir, QString& error);
    QString socketName() const { return m_socket; }

private:
    QProcess m_weston;
    QString m_socket;
};

} // namespace verbalink::testing
