#pragma once

#include "audio/SoundOutputDevice.h"

namespace verbalink {

// The default sound output through PortAudio; the body of the local playback plugin. An open
// device holds one of PortAudio's counted initialisations.
class PortAudioDevice final : public SoundOutputDevice {
public:
    PortAudioDevice() = default;
    ~PortAudioDevice() override { close(); }
    PortAudioDevice(const PortAudioDevice&) = delete;
    PortAudioDevice& operator=(const PortAudioDevice&) = delete;

    QString open(int samplesPerSecond, Fill fill, void* context) override;
    void close() override;
    // Hands the device's request for samples to the caller's fill.
    void pull(qint16* samples, qsizetype count);

private:
    QString fail(const QString& what, int code);

    Fill m_fill = nullptr;
    void* m_context = nullptr;
    void* m_stream = nullptr;
    bool m_initialized = false;
};

} // namespace verbalink
