#include "features/speech/EspeakSpeech.h"

#include "features/speech/SpeechPieces.h"

#include <cmath>
#include <mutex>

namespace verbalink {

namespace {

// The speech library's words per minute: slowest, normal and fastest.
constexpr int SlowestWordsPerMinute = 80;
constexpr int NormalWordsPerMinute = 175;
constexpr int FastestWordsPerMinute = 450;

// espeak-ng is one state per process. It is initialised once and never terminated (terminating
// after synchronous use hangs in espeak-ng 1.51), and one instance at a time may drive it.
struct Library {
    std::mutex mutex;
    bool initialised = false;
    bool usable = false;
    bool inUse = false;
};

Library& library()
{
    static Library instance;
    return instance;
}

} // namespace

EspeakSpeech::EspeakSpeech(Output output, Dependencies dependencies, const QString& dataFolder)
    : m_output(output), m_dependencies(std::move(dependencies)),
      m_wordsPerMinute(NormalWordsPerMinute)
{
    m_available = start(dataFolder);
    if (m_available)
        m_worker = std::thread([this] { run(); });
}

EspeakSpeech::~EspeakSpeech()
{
    if (!m_worker.joinable())
        return;
    m_stopping = true;
    m_queue.close();
    m_worker.join();
    Library& lib = library();
    std::lock_guard lock(lib.mutex);
    lib.inUse = false;
}

bool EspeakSpeech::start(const QString& dataFolder)
{
    Library& lib = library();
    std::lock_guard lock(lib.mutex);
    if (lib.inUse)
        return false;
    m_engine = m_plugin.create<SpeechEngine>(SpeechEngineFactory);
    if (!m_engine) {
        log(m_plugin.error());
        return false;
    }
    if (!lib.initialised) {
        lib.initialised = true;
        lib.usable = m_engine->initialise(dataFolder);
    }
    // A previous instance may have left another voice or rate behind.
    if (!lib.usable || !m_engine->startOutput(m_output == Output::Memory, NormalWordsPerMinute))
        return false;
    m_appliedWordsPerMinute = NormalWordsPerMinute;
    for (const SpeechEngine::Voice& voice : m_engine->voices()) {
        m_voiceNames.append(voice.name);
        m_voiceIds.append(voice.id);
    }
    lib.inUse = true;
    return true;
}

bool EspeakSpeech::setVoice(const QString& description)
{
    const qsizetype index = m_voiceNames.indexOf(description);
    if (index < 0)
        return false;
    m_voice = int(index);
    return true;
}

void EspeakSpeech::setRate(int rate)
{
    m_wordsPerMinute = wordsPerMinute(rate);
}

bool EspeakSpeech::speak(const QString& text)
{
    return m_available && m_queue.push({text, m_voice.load(), m_wordsPerMinute.load()});
}

void EspeakSpeech::waitUntilIdle()
{
    m_queue.waitUntilIdle();
}

int EspeakSpeech::wordsPerMinute(int rate)
{
    const int clamped = qBound(-10, rate, 10);
    const double step = clamped < 0 ? (NormalWordsPerMinute - SlowestWordsPerMinute) / 10.0
                                    : (FastestWordsPerMinute - NormalWordsPerMinute) / 10.0;
    return int(std::lround(NormalWordsPerMinute + clamped * step));
}

void EspeakSpeech::run()
{
    while (std::optional<SpeechRequest> request = m_queue.take()) {
        say(*request);
        m_queue.done();
    }
}

void EspeakSpeech::say(const SpeechRequest& request)
{
    if (!apply(request)) {
        log(QStringLiteral("Speak failed!"));
        return;
    }
    std::vector<qint16> samples;
    for (const QString& piece : speechPieces(request.text, PieceLength)) {
        if (m_stopping)
            return;
        const bool spoken = m_engine->speak(piece.toUtf8(), samples, m_stopping);
        if (m_stopping)
            return;
        if (!spoken) {
            log(QStringLiteral("Speak failed!"));
            return;
        }
    }
    if (m_output == Output::Memory && m_dependencies.utterance)
        m_dependencies.utterance({request.text, std::move(samples), m_engine->sampleRate()});
}

bool EspeakSpeech::apply(const SpeechRequest& request)
{
    if (request.voice >= 0 && request.voice != m_appliedVoice) {
        if (!m_engine->setVoice(m_voiceIds.at(request.voice)))
            return false;
        m_appliedVoice = request.voice;
        // A voice may bring its own speed: the chosen one is set again.
        m_appliedWordsPerMinute = 0;
    }
    if (request.wordsPerMinute != m_appliedWordsPerMinute) {
        if (!m_engine->setWordsPerMinute(request.wordsPerMinute))
            return false;
        m_appliedWordsPerMinute = request.wordsPerMinute;
    }
    return true;
}

void EspeakSpeech::log(const QString& line) const
{
    if (m_dependencies.log)
        m_dependencies.log(line);
}

} // namespace verbalink
