#pragma once

#include <QByteArray>
#include <QString>

namespace verbalink {

// What the music decoding plugin provides: an audio file read as 16 kHz mono signed 16-bit
// little-endian PCM, a decoded frame at a time. One thread opens and reads it.
class AudioFileSource {
public:
    virtual ~AudioFileSource() = default;

    // False with error() set when the file cannot be opened or holds no decodable audio stream.
    virtual bool open(const QString& path) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual QString error() const = 0;
    // The next piece of PCM; empty once the file is exhausted.
    virtual QByteArray read() = 0;
};

// The name of the plugin's factory, returning an object the caller owns.
inline constexpr char AudioFileSourceFactory[] = "verbalinkCreateAudioFileSource";

} // namespace verbalink
