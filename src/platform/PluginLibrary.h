#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace verbalink {

// One of our plugin libraries (libverbalink-<name>.so), opened on first use so that what it
// brings in costs nothing until a feature needs it. It is looked for in VERBALINK_PLUGIN_DIR
// when that is set, otherwise beside the installed program and then in the build tree. Once
// loaded it stays mapped for the life of the process.
class PluginLibrary {
public:
    explicit PluginLibrary(QString name);
    ~PluginLibrary();
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    // Calls the plugin's factory; null with error() set when the plugin or the factory is
    // missing.
    template <typename T>
    std::unique_ptr<T> create(const char* factory)
    {
        auto make = reinterpret_cast<T* (*)()>(symbol(factory));
        return std::unique_ptr<T>(make ? make() : nullptr);
    }
    QString error() const { return m_error; }

    // Where plugins are looked for, in order.
    static QStringList folders();

private:
    bool load();
    void* symbol(const char* name);

    QString m_name;
    void* m_handle = nullptr;
    QString m_error;
};

} // namespace verbalink
