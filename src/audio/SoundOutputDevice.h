#pragma once

#include <QString>
#include <QtGlobal>

namespace verbalink {

// What the local playback plugin provides: the default sound output, playing 16-bit mono
// samples that it pulls from the caller as the device needs them. Used from one thread.
class SoundOutputDevice {
public:
    // Fills count samples; called on the sound system's own thread.
    using Fill = void (*)(void* context, qint16* samples, qsizetype count);

    virtual ~SoundOutputDevice() = default;

    // Opens and starts the device; empty when it plays, otherwise why not.
    virtual QString open(int samplesPerSecond, Fill fill, void* context) = 0;
    // Stops and closes the device, if open.
    virtual void close() = 0;
};

inline constexpr char SoundOutputDeviceFactory[] = "verbalinkCreateSoundOutputDevice";

} // namespace verbalink
