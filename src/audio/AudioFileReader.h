#pragma once

#include "audio/AudioFileSource.h"
#include "platform/PluginLibrary.h"

#include <QByteArray>
#include <QString>
#include <memory>

namespace verbalink {

// Reads an audio file as 16 kHz mono signed 16-bit little-endian PCM, a decoded frame at a
// time, through the music decoding plugin, which is loaded at the first open. Not thread-safe:
// one thread opens and reads it.
class AudioFileReader {
public:
    static constexpr int SampleRate = 16000;

    AudioFileReader();
    ~AudioFileReader();
    AudioFileReader(const AudioFileReader&) = delete;
    AudioFileReader& operator=(const AudioFileReader&) = delete;

    // False with error() set when the file cannot be opened, holds no decodable audio stream
    // or music decoding is not available.
    bool open(const QString& path);
    void close();
    bool isOpen() const;
    QString error() const;

    // The next piece of PCM; empty once the file is exhausted (the resampler's tail included).
    QByteArray read();

private:
    PluginLibrary m_plugin{QStringLiteral("ffmpeg")};
    std::unique_ptr<AudioFileSource> m_source;
    QString m_error;
};

} // namespace verbalink
