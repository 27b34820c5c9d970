#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <atomic>
#include <vector>

namespace verbalink {

// What the speech plugin provides: the few calls into the speech library that EspeakSpeech
// makes. The library is one state per process; EspeakSpeech decides who drives it.
class SpeechEngine {
public:
    struct Voice {
        QString name;
        QByteArray id;
    };

    virtual ~SpeechEngine() = default;

    // Once per process; dataFolder holds espeak-ng-data, empty for the installed data.
    virtual bool initialise(const QString& dataFolder) = 0;
    // Speaking to the desktop's audio output, or into memory; back to the default voice and rate.
    virtual bool startOutput(bool toMemory, int wordsPerMinute) = 0;
    virtual QList<Voice> voices() const = 0;
    virtual bool setVoice(const QByteArray& id) = 0;
    virtual bool setWordsPerMinute(int wordsPerMinute) = 0;
    // Speaks one piece of plain text, waiting until it is done; in memory the samples are
    // appended. Ends early once stopping is raised.
    virtual bool speak(const QByteArray& utf8, std::vector<qint16>& samples,
                       const std::atomic<bool>& stopping) = 0;
    virtual int sampleRate() const = 0;
};

inline constexpr char SpeechEngineFactory[] = "verbalinkCreateSpeechEngine";

} // namespace verbalink
