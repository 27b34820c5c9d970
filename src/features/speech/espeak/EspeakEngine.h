#pragma once

#include "features/speech/SpeechEngine.h"

namespace verbalink {

// The speech library calls with espeak-ng; the body of the speech plugin.
class EspeakEngine final : public SpeechEngine {
public:
    bool initialise(const QString& dataFolder) override;
    bool startOutput(bool toMemory, int wordsPerMinute) override;
    QList<Voice> voices() const override;
    bool setVoice(const QByteArray& id) override;
    bool setWordsPerMinute(int wordsPerMinute) override;
    bool speak(const QByteArray& utf8, std::vector<qint16>& samples,
               const std::atomic<bool>& stopping) override;
    int sampleRate() const override;
};

} // namespace verbalink
