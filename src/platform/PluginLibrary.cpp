#include "platform/PluginLibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>

namespace verbalink {

PluginLibrary::PluginLibrary(QString name) : m_name(std::move(name)) {}

PluginLibrary::~PluginLibrary()
{
    // Loaded with RTLD_NODELETE: the code stays, only our reference goes.
    if (m_handle)
        dlclose(m_handle);
}

QStringList PluginLibrary::folders()
{
    const QString chosen = qEnvironmentVariable("VERBALINK_PLUGIN_DIR");
    if (!chosen.isEmpty())
        return {chosen};
    // <prefix>/bin/verbalink finds <prefix>/<libdir>/verbalink/plugins wherever it is installed.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QString beside = QFileInfo(program).absolutePath() +
                           QStringLiteral("/../" VERBALINK_PLUGIN_LIBDIR "/verbalink/plugins");
    return {QDir::cleanPath(beside), QStringLiteral(VERBALINK_PLUGIN_BUILD_DIR)};
}

bool PluginLibrary::load()
{
    if (m_handle)
        return true;
    const QString file = QStringLiteral("libverbalink-%1.so").arg(m_name);
    QString why = QStringLiteral("%1 not found").arg(file);
    for (const QString& folder : folders()) {
        const QString path = folder + QLatin1Char('/') + file;
        if (!QFileInfo::exists(path))
            continue;
        m_handle =
            dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (m_handle)
            return true;
        why = QString::fromLocal8Bit(dlerror());
    }
    m_error = QStringLiteral("the %1 plugin cannot be loaded: %2").arg(m_name, why);
    return false;
}

void* PluginLibrary::symbol(const char* name)
{
    if (!load())
        return nullptr;
    void* found = dlsym(m_handle, name);
    if (!found)
        m_error = QStringLiteral("the %1 plugin has no %2").arg(m_name, QLatin1String(name));
    return found;
}

} // namespace verbalink
