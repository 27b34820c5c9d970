#include "audio/AudioFileReader.h"

namespace verbalink {

AudioFileReader::AudioFileReader() = default;
AudioFileReader::~AudioFileReader() = default;

bool AudioFileReader::open(const QString& path)
{
    if (!m_source)
        m_source = m_plugin.create<AudioFileSource>(AudioFileSourceFactory);
    if (!m_source) {
        m_error = QStringLiteral("music decoding is not available: %1").arg(m_plugin.error());
        return false;
    }
    m_error.clear();
    return m_source->open(path);
}

void AudioFileReader::close()
{
    if (m_source)
        m_source->close();
}

bool AudioFileReader::isOpen() const
{
    return m_source && m_source->isOpen();
}

QString AudioFileReader::error() const
{
    return m_source && m_error.isEmpty() ? m_source->error() : m_error;
}

QByteArray AudioFileReader::read()
{
    return m_source ? m_source->read() : QByteArray();
}

} // namespace verbalink
