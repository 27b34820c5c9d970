// Text-to-speech in the program: the engine on the desktop's audio output, the "Set Speech"
// menu over it, its commands and the switch the message flow reads.

#include "features/speech/SpeechRates.h"
#include "platform/CommandId.h"
#include "program/TrayProgram.h"

#include <QMenu>

namespace verbalink {

void TrayProgram::setUpSpeech()
{
    // Speech off, the engine and its voices wait for the first look at the menu, so a start
    // does not load them.
    if (m_settings.values().speechVoice == QStringLiteral("0")) {
        connect(m_menuView->menu(), &QMenu::aboutToShow, this, [this] { speechMenu(); });
        return;
    }
    speechMenu();
}

SpeechMenu& TrayProgram::speechMenu()
{
    if (!m_speechMenu)
        startSpeech();
    return *m_speechMenu;
}

void TrayProgram::startSpeech()
{
    auto log = [this](const QString& line) {
        m_debugLog.logLine(line);
    };
    m_speech = std::make_unique<EspeakSpeech>(EspeakSpeech::Output::DefaultDevice,
                                              EspeakSpeech::Dependencies{log, {}});
    const QString help = interfaceText(InterfaceSlot::Help);
    m_speechMenu = std::make_shared<SpeechMenu>(
        SpeechMenu::Dependencies{*m_speech, *m_menu, m_boxes, log,
                                 [this](bool on) {
                                     m_pipeline->features().setSpeechEnabled(on);
                                 }},
        help, m_settings.values().speechVoice, m_settings.values().speechRate);
    // Without an engine there is nothing to ask, and nothing to report for each message.
    if (m_speech->available())
        m_link.services().speaker.set(m_speechMenu);
    qCInfo(lcShell, "speech %s: %lld voices, voice \"%s\", rate %d",
           m_speech->available() ? "available" : "not available", qint64(m_speech->voices().size()),
           qUtf8Printable(m_speechMenu->voiceSetting()), m_speechMenu->rate());
}

void TrayProgram::registerSpeechCommands()
{
    // Every command passes the router: voice commands exist only once the menu is built.
    m_commands.addRouter(
        [this](int id) { return m_speechMenu && m_speechMenu->selectVoiceCommand(id); });
    m_commands.add(CommandId::SpeechDisabled, [this] { speechMenu().disable(); });
    m_commands.add(CommandId::SpeechHelp, [this] { speechMenu().showHelp(); });
    for (const SpeechRateEntry& entry : speechRateEntries()) {
        const int id = entry.commandId;
        m_commands.add(id, [this, id] { speechMenu().chooseRate(id); });
    }
}

void TrayProgram::storeSpeechSettings(Settings& latest)
{
    m_link.services().speaker.set(nullptr);
    // Never started: the stored values stand.
    if (!m_speechMenu)
        return;
    latest.speechVoice = m_speechMenu->voiceSetting();
    latest.speechRate = m_speechMenu->rate();
}

} // namespace verbalink
