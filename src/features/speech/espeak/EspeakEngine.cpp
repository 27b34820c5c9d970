#include "features/speech/espeak/EspeakEngine.h"

#include <QFile>
#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>
#include <memory>

namespace verbalink {

namespace {

// Where the memory output collects one message's samples; reached through the user data that
// espeak-ng hands back with every buffer.
struct Collector {
    std::vector<qint16>* samples = nullptr;
    const std::atomic<bool>* stopping = nullptr;
};

int collectSamples(short* samples, int count, espeak_EVENT* events)
{
    auto* collector = static_cast<Collector*>(events ? events->user_data : nullptr);
    if (!collector)
        return 0;
    if (samples && count > 0)
        collector->samples->insert(collector->samples->end(), samples, samples + count);
    return collector->stopping->load() ? 1 : 0;
}

} // namespace

bool EspeakEngine::initialise(const QString& dataFolder)
{
    const QByteArray path = QFile::encodeName(dataFolder);
    espeak_ng_InitializePath(path.isEmpty() ? nullptr : path.constData());
    espeak_ng_ERROR_CONTEXT context = nullptr;
    const espeak_ng_STATUS status = espeak_ng_Initialize(&context);
    espeak_ng_ClearErrorContext(&context);
    return status == ENS_OK;
}

bool EspeakEngine::startOutput(bool toMemory, int wordsPerMinute)
{
    const auto mode =
        toMemory ? ENOUTPUT_MODE_SYNCHRONOUS
                 : espeak_ng_OUTPUT_MODE(ENOUTPUT_MODE_SYNCHRONOUS | ENOUTPUT_MODE_SPEAK_AUDIO);
    if (espeak_ng_InitializeOutput(mode, 0, nullptr) != ENS_OK)
        return false;
    espeak_SetSynthCallback(toMemory ? collectSamples : nullptr);
    espeak_SetVoiceByName("en");
    espeak_SetParameter(espeakRATE, wordsPerMinute, 0);
    return true;
}

QList<SpeechEngine::Voice> EspeakEngine::voices() const
{
    QList<Voice> found;
    const espeak_VOICE** voices = espeak_ListVoices(nullptr);
    for (int i = 0; voices && voices[i]; ++i)
        found.append({QString::fromUtf8(voices[i]->name), QByteArray(voices[i]->identifier)});
    return found;
}

bool EspeakEngine::setVoice(const QByteArray& id)
{
    return espeak_SetVoiceByName(id.constData()) == EE_OK;
}

bool EspeakEngine::setWordsPerMinute(int wordsPerMinute)
{
    return espeak_SetParameter(espeakRATE, wordsPerMinute, 0) == EE_OK;
}

bool EspeakEngine::speak(const QByteArray& utf8, std::vector<qint16>& samples,
                         const std::atomic<bool>& stopping)
{
    Collector collector{&samples, &stopping};
    // Plain text: no markup and no phoneme codes from a chat partner are interpreted.
    return espeak_Synth(utf8.constData(), std::size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                        espeakCHARS_UTF8 | espeakENDPAUSE, nullptr, &collector) == EE_OK;
}

int EspeakEngine::sampleRate() const
{
    return espeak_ng_GetSampleRate();
}

} // namespace verbalink

extern "C" __attribute__((visibility("default"))) verbalink::SpeechEngine*
verbalinkCreateSpeechEngine()
{
    return std::make_unique<verbalink::EspeakEngine>().release();
}
