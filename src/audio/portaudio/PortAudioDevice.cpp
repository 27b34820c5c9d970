#include "audio/portaudio/PortAudioDevice.h"

#include <memory>
#include <portaudio.h>

namespace verbalink {

namespace {

int playQueued(const void*, void* output, unsigned long frames, const PaStreamCallbackTimeInfo*,
               PaStreamCallbackFlags, void* device)
{
    static_cast<PortAudioDevice*>(device)->pull(static_cast<qint16*>(output), qsizetype(frames));
    return paContinue;
}

} // namespace

QString PortAudioDevice::open(int rate, Fill fill, void* context)
{
    close();
    if (rate <= 0)
        return fail(QStringLiteral("bad sample rate"), paInvalidSampleRate);
    m_fill = fill;
    m_context = context;
    if (PaError rc = Pa_Initialize(); rc != paNoError)
        return fail(QStringLiteral("no audio system"), rc);
    m_initialized = true;
    const PaDeviceIndex device = Pa_GetDefaultOutputDevice();
    if (device == paNoDevice)
        return fail(QStringLiteral("no output device"), paDeviceUnavailable);
    PaStreamParameters params{};
    params.device = device;
    params.channelCount = 1;
    params.sampleFormat = paInt16;
    params.suggestedLatency = Pa_GetDeviceInfo(device)->defaultLowOutputLatency;
    PaStream* stream = nullptr;
    if (PaError rc = Pa_OpenStream(&stream, nullptr, &params, rate, paFramesPerBufferUnspecified,
                                   paNoFlag, &playQueued, this);
        rc != paNoError)
        return fail(QStringLiteral("cannot open the output device"), rc);
    m_stream = stream;
    if (PaError rc = Pa_StartStream(stream); rc != paNoError)
        return fail(QStringLiteral("cannot start the output device"), rc);
    return {};
}

void PortAudioDevice::pull(qint16* samples, qsizetype count)
{
    m_fill(m_context, samples, count);
}

void PortAudioDevice::close()
{
    if (m_stream) {
        Pa_StopStream(m_stream);
        Pa_CloseStream(m_stream);
        m_stream = nullptr;
    }
    if (m_initialized) {
        Pa_Terminate();
        m_initialized = false;
    }
}

QString PortAudioDevice::fail(const QString& what, int code)
{
    const QString error = what + QStringLiteral(": ") + QString::fromUtf8(Pa_GetErrorText(code));
    close();
    return error;
}

} // namespace verbalink

extern "C" __attribute__((visibility("default"))) verbalink::SoundOutputDevice*
verbalinkCreateSoundOutputDevice()
{
    return std::make_unique<verbalink::PortAudioDevice>().release();
}
