// The features behind plugins, run with their plugins found and with a plugin folder that holds
// none: then each takes the path it already has for a missing library.

#include "LoopbackWait.h"
#include "audio/AudioFileReader.h"
#include "audio/MonitorOutput.h"
#include "features/speech/EspeakSpeech.h"
#include "platform/PluginLibrary.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace verbalink;
using verbalink::test::eventually;

namespace {

// What a feature says once it has tried to use its plugin: whether it reached, and why not.
struct Outcome {
    bool reached = false;
    QString why;
};

Outcome readMusic()
{
    AudioFileReader reader;
    // A missing file is refused by the decoder itself, so the plugin must be there to say so.
    const bool opened = reader.open(QStringLiteral("/nonexistent/song.mp3"));
    return {!opened && reader.error().startsWith(QStringLiteral("cannot open")), reader.error()};
}

Outcome hear()
{
    MonitorOutput monitor(std::chrono::milliseconds(0));
    monitor.open(16000);
    // Without a sound card here the device is refused either way; what differs is the reason.
    eventually([&] { return monitor.isOpen() || !monitor.error().isEmpty(); });
    const QString why = monitor.isOpen() ? QString() : monitor.error();
    monitor.close();
    return {!why.contains(QStringLiteral("plugin")), why};
}

Outcome speak()
{
    QStringList logged;
    EspeakSpeech speech(EspeakSpeech::Output::Memory,
                        {[&](const QString& line) { logged << line; }, {}});
    const bool spoke =
        speech.available() && !speech.voices().isEmpty() && speech.speak(QStringLiteral("hello"));
    return {spoke, logged.join(QLatin1Char('\n'))};
}

struct Feature {
    const char* name;
    std::function<Outcome()> use;
    // Part of the feature's message when the plugin is missing.
    const char* missing;
};

const Feature features[] = {
    {"music", readMusic, "music decoding is not available: the ffmpeg plugin"},
    {"hearing", hear, "no audio system: the portaudio plugin"},
    {"speech", speak, "the espeak plugin cannot be loaded"},
};

class PluginFolder : public ::testing::Test {
protected:
    // A sound set-up without devices: the monitor is refused at once, by PortAudio itself.
    void SetUp() override { qputenv("ALSA_CONFIG_PATH", ALSA_CONFIGS "/none.conf"); }
    void TearDown() override { qunsetenv("VERBALINK_PLUGIN_DIR"); }
};

TEST_F(PluginFolder, EveryFeatureWorksWithItsPluginFromTheBuildTree)
{
    for (const Feature& feature : features) {
        const Outcome outcome = feature.use();
        EXPECT_TRUE(outcome.reached) << feature.name << ": " << outcome.why.toStdString();
    }
}

TEST_F(PluginFolder, AMissingPluginIsTheFeaturesNotAvailablePath)
{
    QTemporaryDir empty;
    qputenv("VERBALINK_PLUGIN_DIR", QFile::encodeName(empty.path()));
    for (const Feature& feature : features) {
        const Outcome outcome = feature.use();
        EXPECT_FALSE(outcome.reached) << feature.name;
        EXPECT_TRUE(outcome.why.contains(QLatin1String(feature.missing)))
            << feature.name << ": " << outcome.why.toStdString();
    }
}

TEST_F(PluginFolder, TheChosenFolderIsTheOnlyOneSearched)
{
    EXPECT_GE(PluginLibrary::folders().size(), 2);
    qputenv("VERBALINK_PLUGIN_DIR", "/somewhere/else");
    EXPECT_EQ(PluginLibrary::folders(), QStringList{QStringLiteral("/somewhere/else")});
    PluginLibrary missing(QStringLiteral("ffmpeg"));
    EXPECT_EQ(missing.create<AudioFileSource>(AudioFileSourceFactory), nullptr);
    EXPECT_TRUE(missing.error().contains(QStringLiteral("libverbalink-ffmpeg.so not found")))
        << missing.error().toStdString();
}

// What stands in the folder under the music plugin's name, and what the loader makes of it.
struct Occupant {
    const char* name;
    QByteArray (*contents)();
    const char* why;
};

QByteArray readPlugin(const char* name)
{
    QFile file(PluginLibrary::folders().last() +
               QLatin1String("/libverbalink-%1.so").arg(QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const Occupant occupants[] = {
    {"not a library", [] { return QByteArray("#!/bin/sh\n"); }, "cannot be loaded"},
    {"an empty file", [] { return QByteArray(); }, "cannot be loaded"},
    // Another plugin under this name: loads, but has no music factory.
    {"another plugin", [] { return readPlugin("portaudio"); },
     "has no verbalinkCreateAudioFileSource"},
};

TEST_F(PluginFolder, WhateverStandsUnderThePluginsNameIsRefusedWithTheReason)
{
    const QByteArray otherPlugin = readPlugin("portaudio");
    ASSERT_FALSE(otherPlugin.isEmpty());
    for (const Occupant& occupant : occupants) {
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("libverbalink-ffmpeg.so")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(occupant.contents());
        file.close();
        qputenv("VERBALINK_PLUGIN_DIR", QFile::encodeName(folder.path()));
        AudioFileReader reader;
        EXPECT_FALSE(reader.open(QStringLiteral("/nonexistent/song.mp3"))) << occupant.name;
        EXPECT_TRUE(reader.error().startsWith(QStringLiteral("music decoding is not available")))
            << occupant.name << ": " << reader.error().toStdString();
        EXPECT_TRUE(reader.error().contains(QLatin1String(occupant.why)))
            << occupant.name << ": " << reader.error().toStdString();
        qunsetenv("VERBALINK_PLUGIN_DIR");
    }
}

} // namespace
