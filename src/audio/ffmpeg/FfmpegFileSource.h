#pragma once

#include "audio/AudioFileSource.h"

#include <memory>

namespace verbalink {

// Reads an audio file with FFmpeg; the body of the music decoding plugin.
class FfmpegFileSource final : public AudioFileSource {
public:
    static constexpr int SampleRate = 16000;

    FfmpegFileSource();
    ~FfmpegFileSource() override;
    FfmpegFileSource(const FfmpegFileSource&) = delete;
    FfmpegFileSource& operator=(const FfmpegFileSource&) = delete;

    bool open(const QString& path) override;
    void close() override;
    bool isOpen() const override;
    QString error() const override { return m_error; }
    QByteArray read() override;

private:
    struct State;

    bool fail(const QString& what, int code);
    bool openCodec();
    bool openResampler();
    QByteArray convertFrame();
    QByteArray drainResampler();

    std::unique_ptr<State> m_state;
    QString m_error;
};

} // namespace verbalink
