#include "app/commands/HotKeys.h"

#include "app/StoredSettings.h"
#include "app/i18n/InterfaceStrings.h"
#include "app/menu/MenuModel.h"
#include "platform/FeedbackPort.h"
#include "platform/HotKeyPort.h"
#include "platform/MessageBoxPort.h"

#include <QtCore/qnamespace.h>

namespace verbalink {

namespace {

enum KeyId {
    TranslationKey = 5000,
    NextVoiceKey = 5001,
    PreviousVoiceKey = 5002,
    NextEffectKey = 5003,
    PreviousEffectKey = 5004,
    EncryptionKey = 5005,
    GreetingsKey = 5006,
    ArtKey = 5007,
    OriginalsKey = 5008,
    RobotKey = 5009,
    RecorderKey = 5010,
    MusicKey = 5011,
    FirstVoiceDigitKey = 5100,
};

struct KeyBinding {
    int id;
    int key;
    const char* description;
};

// In the order they are grabbed. Space (5012) has no action, so it is not claimed: a global
// grab of it would take it from every other program (input-method switches use it).
constexpr KeyBinding Bindings[] = {
    {TranslationKey, Qt::Key_F1, "Realtime translation (on/off)"},
    {OriginalsKey, Qt::Key_F2, "Original message (show/hide)"},
    {EncryptionKey, Qt::Key_F3, "Encrypt messages (on/off)"},
    {GreetingsKey, Qt::Key_F5, "Greetings dialog (show/hide)"},
    {ArtKey, Qt::Key_F6, "Fun&Art Message (show/hide)"},
    {RobotKey, Qt::Key_F7, "A.I. Talk Robot (show/hide)"},
    {RecorderKey, Qt::Key_F8, "Voice Call Recorder (show/hide)"},
    {PreviousEffectKey, Qt::Key_F9, "Sound effect (down)"},
    {NextEffectKey, Qt::Key_F10, "Sound effect (up)"},
    {PreviousVoiceKey, Qt::Key_F11, "Voice effect (down)"},
    {NextVoiceKey, Qt::Key_F12, "Voice effect (up)"},
    {MusicKey, Qt::Key_M, "Play/Stop Music file"},
};

QString descriptionOf(int id)
{
    for (const KeyBinding& binding : Bindings) {
        if (binding.id == id)
            return QString::fromLatin1(binding.description);
    }
    return QStringLiteral("Select voice effect %1").arg(id - FirstVoiceDigitKey);
}

const std::pair<int, int> ChoiceModifiers[] = {
    {CommandId::HotKeysCtrl, HotKeyPort::Control},
    {CommandId::HotKeysAlt, HotKeyPort::Alt},
    {CommandId::HotKeysCtrlAlt, HotKeyPort::Control | HotKeyPort::Alt},
    {CommandId::HotKeysCtrlShift, HotKeyPort::Control | HotKeyPort::Shift},
    {CommandId::HotKeysAltShift, HotKeyPort::Alt | HotKeyPort::Shift},
};

} // namespace

HotKeys::HotKeys(HotKeyPort& port, FeedbackPort& feedback, MenuModel& menu,
                 StoredSettings& settings, MessageBoxPort& boxes, Dependencies dependencies)
    : m_port(port), m_feedback(feedback), m_menu(menu), m_settings(settings), m_boxes(boxes),
      m_dependencies(std::move(dependencies))
{
    m_port.setPressHandler([this](int id) { pressed(id); });
}

void HotKeys::applyChoice(int commandId)
{
    if (!isChoice(commandId))
        return;
    m_menu.checkInGroup(commandId);
    releaseAll();
    for (const auto& [choice, modifiers] : ChoiceModifiers) {
        if (choice == commandId)
            grabAll(modifiers);
    }
    m_settings.set(&Settings::hotkeys, commandId);
}

void HotKeys::setVoices(QList<int> commandIds)
{
    m_voices = std::move(commandIds);
    m_voiceIndex = 0;
}

void HotKeys::setEffects(QList<int> commandIds)
{
    m_effects = std::move(commandIds);
    m_effectIndex = 0;
}

void HotKeys::grabAll(int modifiers)
{
    if (!m_port.isAvailable()) {
        if (!m_toldUnavailable && m_dependencies.log)
            m_dependencies.log(QStringLiteral("Hot keys: this desktop offers no global keys"));
        m_toldUnavailable = true;
        return;
    }
    auto grab = [&](int id, int key) {
        if (m_port.grab(id, modifiers, key, descriptionOf(id)))
            m_grabbed.insert(id);
        else if (m_dependencies.log)
            m_dependencies.log(
                QStringLiteral("Hot keys: key %1 is held by another program").arg(id));
    };
    for (const KeyBinding& binding : Bindings)
        grab(binding.id, binding.key);
    for (int i = 0; i < std::min<qsizetype>(m_voices.size(), 10); ++i)
        grab(FirstVoiceDigitKey + i, Qt::Key_0 + i);
}

void HotKeys::releaseAll()
{
    for (int id : std::as_const(m_grabbed))
        m_port.release(id);
    m_grabbed.clear();
}

void HotKeys::pressed(int hotKeyId)
{
    using enum InterfaceSlot;
    const InterfaceStrings& strings = m_dependencies.strings();
    // The feedback names what the key is about to do.
    auto state = [&](bool on) {
        return strings.textOrEnglish(on ? Disable : Enable);
    };
    switch (hotKeyId) {
    case TranslationKey:
        feedbackAndPost(strings.textOrEnglish(m_dependencies.translationOn() ? DisableTranslation
                                                                             : EnableTranslation),
                        CommandId::ToggleTranslation);
        return;
    case OriginalsKey:
        feedbackAndPost(strings.textOrEnglish(HideOriginals) + u": " +
                            state(m_dependencies.originalsHidden()),
                        CommandId::HideOriginals);
        return;
    case EncryptionKey:
        feedbackAndPost(strings.textOrEnglish(EncryptMessage) + u": " +
                            state(m_dependencies.encryptionOn()),
                        CommandId::EnableEncryption);
        return;
    case GreetingsKey:
        return m_dependencies.post(CommandId::Greetings);
    case ArtKey:
        return m_dependencies.post(CommandId::FunArt);
    case RobotKey:
        return m_dependencies.post(CommandId::RobotUsers);
    case RecorderKey:
        return m_dependencies.post(CommandId::VoiceRecorder);
    case PreviousEffectKey:
        return stepEffect(-1);
    case NextEffectKey:
        return stepEffect(1);
    case PreviousVoiceKey:
        return stepVoice(-1);
    case NextVoiceKey:
        return stepVoice(1);
    case MusicKey:
        if (m_dependencies.musicOn())
            feedbackAndPost(QStringLiteral("Music off"), CommandId::StopMusic);
        else
            feedbackAndPost(QStringLiteral("Music on"), CommandId::PlayMusic);
        return;
    default:
        if (hotKeyId >= FirstVoiceDigitKey && hotKeyId < FirstVoiceDigitKey + m_voices.size())
            selectVoice(hotKeyId - FirstVoiceDigitKey);
    }
}

void HotKeys::noteChoice(int commandId)
{
    if (const qsizetype voice = m_voices.indexOf(commandId); voice >= 0)
        m_voiceIndex = int(voice);
    if (const qsizetype effect = m_effects.indexOf(commandId); effect >= 0)
        m_effectIndex = int(effect);
}

void HotKeys::stepEffect(int step)
{
    if (m_effects.isEmpty())
        return;
    const int count = int(m_effects.size());
    m_effectIndex = ((m_effectIndex + step) % count + count) % count;
    const int effect = m_effects.at(m_effectIndex);
    feedbackAndPost(u"Sound effect: " + menuText(effect).left(100), effect);
}

void HotKeys::stepVoice(int step)
{
    if (m_voices.isEmpty())
        return;
    const int count = int(m_voices.size());
    selectVoice(((m_voiceIndex + step) % count + count) % count);
}

void HotKeys::selectVoice(int index)
{
    // Only a change is shown and posted: the digit of the current voice does nothing.
    if (index == m_voiceIndex)
        return;
    m_voiceIndex = index;
    const int voice = m_voices.at(index);
    feedbackAndPost(u"Voice type: " + menuText(voice), voice);
}

QString HotKeys::menuText(int commandId) const
{
    const MenuItem* item = m_menu.find(commandId);
    return item ? item->text() : QString();
}

void HotKeys::feedbackAndPost(const QString& text, int commandId)
{
    m_feedback.showFeedback(text);
    m_dependencies.post(commandId);
}

QString HotKeys::helpText() const
{
    QString text = QStringLiteral(
        "Hotkey+F1\tRealtime translation (on/off)\nHotkey+F2\tOriginal message (show/hide)\n"
        "Hotkey+F3\tEncrypt messages (on/off)\nHotkey+F5\tGreetings dialog (show/hide)\n"
        "Hotkey+F6\tFun&Art Message (show/hide)\nHotkey+F7\tA.I. Talk Robot (show/hide)\n"
        "Hotkey+F8\tVoice Call Recorder (show/hide)\nHotkey+F9\tSound effect (down)\n"
        "Hotkey+F10\tSound effect (up)\nHotkey+F11\tVoice effect (down)\n"
        "Hotkey+F12\tVoice effect (up)\nHotkey+(0-9)\tSelect voice effect\n"
        "Hotkey+M\tPlay/Stop Music file\n");
    if (!m_port.isAvailable()) {
        text += QStringLiteral("\nThis desktop session offers no global hot keys (they need X11 "
                               "or a desktop portal with global shortcuts).\n");
        return text;
    }
    // A desktop that lets the user confirm or change the keys may have bound others.
    const QMap<int, QString> bound = m_port.boundTriggers();
    if (!bound.isEmpty()) {
        text += QStringLiteral("\nKeys bound by the desktop:\n");
        for (auto key = bound.cbegin(); key != bound.cend(); ++key)
            text += key.value() + u'\t' + descriptionOf(key.key()) + u'\n';
    }
    return text;
}

void HotKeys::showHelp()
{
    m_boxes.showMessage(helpText(), QStringLiteral("Verbalink's Hotkeys"),
                        MessageBoxPort::Icon::Information);
}

} // namespace verbalink
