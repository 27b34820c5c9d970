#pragma once

#include "platform/FeedbackPort.h"
#include "platform/HotKeyPort.h"

#include <functional>
#include <memory>

namespace verbalink {

// Picks the desktop's adapters when the program starts, from the platform Qt runs on and the
// services that answer on the session bus: X11 grabs and a label at the pointer on X11, the
// desktop portal's shortcuts and notifications on Wayland.
class DesktopAdapters {
public:
    using Log = std::function<void(const QString& line)>;

    // Whether windows can place themselves (not on Wayland).
    static bool windowsPlaceThemselves();
    static std::unique_ptr<HotKeyPort> hotKeys(const Log& log);
    static std::unique_ptr<FeedbackPort> feedback();
};

} // namespace verbalink
