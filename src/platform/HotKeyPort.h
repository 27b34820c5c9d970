#pragma once

#include <QMap>
#include <QString>
#include <functional>

namespace verbalink {

// Global hot keys of the desktop: a key with modifiers, grabbed for the whole session whatever
// window has the focus. Presses come back through the handler on the GUI thread.
class HotKeyPort {
public:
    // The modifiers as the stored choices combine them.
    enum Modifier { Alt = 1, Control = 2, Shift = 4 };

    virtual ~HotKeyPort() = default;
    // Grabs `key` (a Qt::Key) with the modifiers under `id`; false when the desktop has no
    // global keys or another client holds the combination. The description is what a desktop
    // that lists the keys shows for it.
    virtual bool grab(int id, int modifiers, int key, const QString& description) = 0;
    virtual void release(int id) = 0;
    // Whether the desktop offers global keys at all (X11, or a desktop portal with global
    // shortcuts).
    virtual bool isAvailable() const = 0;
    // The triggers a desktop that chooses the keys itself has bound, by id, in its own words;
    // empty where the grab is the key asked for.
    virtual QMap<int, QString> boundTriggers() const { return {}; }
    void setPressHandler(std::function<void(int id)> handler) { m_pressed = std::move(handler); }

protected:
    void notifyPressed(int id) const
    {
        if (m_pressed)
            m_pressed(id);
    }

private:
    std::function<void(int)> m_pressed;
};

} // namespace verbalink
