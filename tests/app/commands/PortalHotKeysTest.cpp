// The hot keys through the desktop portal, against a fake portal on a private bus.

#include "platform/PortalHotKeys.h"

#include "EventWait.h"
#include "FakeMessageBox.h"
#include "FakePortal.h"
#include "PrivateBus.h"
#include "app/StoredSettings.h"
#include "app/commands/HotKeys.h"
#include "app/i18n/InterfaceStrings.h"
#include "app/menu/MenuModel.h"
#include "app/menu/MenuResource.h"
#include "platform/CommandId.h"
#include "platform/FeedbackPort.h"
#include "platform/MemoryRegistryStore.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using namespace Qt::StringLiterals;
using namespace verbalink;
using verbalink::testing::FakePortal;
using verbalink::testing::PrivateBus;
using verbalink::testing::waitUntil;

namespace {

class ShownFeedback final : public FeedbackPort {
public:
    void showFeedback(const QString& text) override { shown.append(text); }
    QStringList shown;
};

class PortalHotKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(m_bus.start(error)) << qPrintable(error);
        m_portal = std::make_unique<FakePortal>(m_bus.connect());
        ASSERT_TRUE(m_portal->start(error)) << qPrintable(error);
        m_menu = std::make_unique<MenuModel>(MenuResource::readTrayMenu().root);
        m_port = std::make_unique<PortalHotKeys>(
            m_bus.connect(), [this](const QString& line) { m_log.append(line); });
        HotKeys::Dependencies links{[] { return true; },
                                    [] { return false; },
                                    [] { return false; },
                                    [] { return false; },
                                    [this]() -> const InterfaceStrings& { return m_strings; },
                                    [this](int id) { m_posted.append(id); },
                                    [this](const QString& line) {
                                        m_log.append(line);
                                    }};
        m_keys =
            std::make_unique<HotKeys>(*m_port, m_feedback, *m_menu, m_settings, m_boxes, links);
        m_keys->setVoices(m_menu->groupIds(u"voices"_s));
    }

    // Waits until the `sessions`th session holds 22 shortcuts and the program knows it is bound.
    bool boundInSession(int sessions, int count = 22)
    {
        return waitUntil([&] {
            const FakePortal::Session* session = m_portal->openSession();
            return m_portal->sessions.size() == sessions && session &&
                   session->shortcuts.size() == count && m_port->session() == session->path &&
                   m_port->boundTriggers().size() == count;
        });
    }
    QString triggerOf(const QString& id) const
    {
        for (const PortalShortcut& shortcut : m_portal->openSession()->shortcuts) {
            if (shortcut.id == id)
                return shortcut.options.value(u"preferred_trigger"_s).toString();
        }
        return {};
    }

    PrivateBus m_bus;
    std::unique_ptr<FakePortal> m_portal;
    MemoryRegistryStore m_store;
    StoredSettings m_settings{m_store};
    test::FakeMessageBox m_boxes;
    std::unique_ptr<MenuModel> m_menu;
    ShownFeedback m_feedback;
    InterfaceStrings m_strings = InterfaceStrings::english();
    std::unique_ptr<PortalHotKeys> m_port;
    std::unique_ptr<HotKeys> m_keys;
    QList<int> m_posted;
    QStringList m_log;
};

TEST(PortalTriggers, ModifiersAndKeysInThePortalsSyntax)
{
    const struct {
        int modifiers;
        int key;
        const char* trigger;
    } cases[] = {
        {HotKeyPort::Control | HotKeyPort::Shift, Qt::Key_F1, "CTRL+SHIFT+F1"},
        {HotKeyPort::Alt, Qt::Key_F12, "ALT+F12"},
        {HotKeyPort::Control | HotKeyPort::Alt, Qt::Key_0, "CTRL+ALT+0"},
        {HotKeyPort::Alt | HotKeyPort::Shift, Qt::Key_M, "ALT+SHIFT+M"},
        {HotKeyPort::Control | HotKeyPort::Alt | HotKeyPort::Shift, Qt::Key_9, "CTRL+ALT+SHIFT+9"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(PortalHotKeys::triggerFor(row.modifiers, row.key),
                  QString::fromLatin1(row.trigger));
}

TEST_F(PortalHotKeysTest, TheChoiceIsBoundInOneSessionAndEachChangeBindsAnew)
{
    // Asked from another thread: the fake portal answers from this one.
    std::atomic<int> offered = -1;
    std::thread ask([&, bus = m_bus.connect()] { offered = PortalHotKeys::offeredOn(bus); });
    waitUntil([&] { return offered >= 0; });
    ask.join();
    EXPECT_EQ(offered, 1);
    m_keys->applyChoice(CommandId::HotKeysCtrlShift);
    // Twelve keys and the first ten voices, with what they do.
    ASSERT_TRUE(boundInSession(1));
    EXPECT_EQ(triggerOf(u"verbalink-5000"_s), u"CTRL+SHIFT+F1"_s);
    EXPECT_EQ(triggerOf(u"verbalink-5109"_s), u"CTRL+SHIFT+9"_s);
    EXPECT_EQ(m_portal->openSession()->shortcuts.first().options.value(u"description"_s),
              u"Realtime translation (on/off)"_s);

    m_keys->applyChoice(CommandId::HotKeysAlt);
    ASSERT_TRUE(boundInSession(2));
    EXPECT_TRUE(m_portal->sessions.first().closed);
    EXPECT_EQ(triggerOf(u"verbalink-5000"_s), u"ALT+F1"_s);

    m_keys->applyChoice(CommandId::HotKeysDisabled);
    ASSERT_TRUE(waitUntil([&] { return m_portal->openSession() == nullptr; }));
    EXPECT_TRUE(m_port->session().isEmpty());
    EXPECT_FALSE(m_keys->helpText().contains(u"bound by the desktop"_s));
}

TEST_F(PortalHotKeysTest, ActivationRunsTheKeysCommandAndOnlyForItsOwnSession)
{
    m_keys->applyChoice(CommandId::HotKeysCtrlShift);
    ASSERT_TRUE(boundInSession(1));
    m_portal->activate(u"verbalink-5000"_s);
    ASSERT_TRUE(waitUntil([&] { return !m_posted.isEmpty(); }));
    EXPECT_EQ(m_posted, QList<int>{CommandId::ToggleTranslation});
    EXPECT_EQ(m_feedback.shown, QStringList{u"Disable Translation"_s});

    // Unknown ids and other programs' shortcuts do nothing.
    m_portal->activate(u"verbalink-99999"_s);
    m_portal->activate(u"someone-else-5000"_s);
    m_portal->activate(u"verbalink-5011"_s);
    ASSERT_TRUE(waitUntil([&] { return m_posted.size() == 2; }));
    EXPECT_EQ(m_posted.last(), CommandId::PlayMusic);
}

TEST_F(PortalHotKeysTest, TheHelpShowsTheTriggersTheDesktopChose)
{
    m_portal->chosenTriggers.insert(u"verbalink-5000"_s, u"Meta+T"_s);
    m_keys->applyChoice(CommandId::HotKeysCtrlShift);
    ASSERT_TRUE(boundInSession(1));
    EXPECT_TRUE(m_keys->helpText().contains(u"Keys bound by the desktop:\nMeta+T\tRealtime "
                                            u"translation (on/off)\n"_s));
    EXPECT_TRUE(m_keys->helpText().contains(u"CTRL+SHIFT+F2\tOriginal message"_s));

    // The user changes a key in the desktop's settings later.
    m_portal->chosenTriggers.insert(u"verbalink-5008"_s, u"Meta+O"_s);
    m_portal->reportChange();
    ASSERT_TRUE(waitUntil([&] { return m_port->boundTriggers().value(5008) == u"Meta+O"_s; }));
    EXPECT_TRUE(m_keys->helpText().contains(u"Meta+O\tOriginal message (show/hide)"_s));
}

TEST_F(PortalHotKeysTest, ARefusedBindingIsLoggedAndNothingIsBound)
{
    m_portal->refuseBinding = true;
    m_keys->applyChoice(CommandId::HotKeysCtrlShift);
    ASSERT_TRUE(waitUntil([&] { return m_log.join(u'\n').contains(u"refused the keys"_s); }));
    EXPECT_TRUE(m_port->boundTriggers().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return m_portal->openSession() == nullptr; }));

    // The next choice tries again.
    m_portal->refuseBinding = false;
    m_keys->applyChoice(CommandId::HotKeysAlt);
    EXPECT_TRUE(boundInSession(2));
}

TEST(PortalOffer, ABusWithoutThePortalOffersNoShortcuts)
{
    PrivateBus bus;
    QString error;
    ASSERT_TRUE(bus.start(error)) << qPrintable(error);
    EXPECT_FALSE(PortalHotKeys::offeredOn(bus.connect()));
}

} // namespace
