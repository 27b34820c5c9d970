// The real program on a headless Wayland compositor against the simulator, with the desktop's
// portal and notification server faked on the test's bus.

#include "EventWait.h"
#include "FakeNotificationServer.h"
#include "FakePortal.h"
#include "ProgramTestFixture.h"
#include "TranslationTestService.h"
#include "WaylandCompositor.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace verbalink;
using verbalink::testing::FakeNotificationServer;
using verbalink::testing::FakePortal;
using verbalink::testing::ProgramTestFixture;
using verbalink::testing::waitUntil;

namespace {

class WaylandProgramTest : public ProgramTestFixture {
protected:
    void SetUp() override
    {
        ProgramTestFixture::SetUp();
        QString error;
        m_portal = std::make_unique<FakePortal>(m_bus.connect());
        ASSERT_TRUE(m_portal->start(error)) << qPrintable(error);
        m_notes = std::make_unique<FakeNotificationServer>(m_bus.connect());
        ASSERT_TRUE(m_notes->start(error)) << qPrintable(error);
        ASSERT_TRUE(m_compositor.start(path(u"runtime"), error)) << qPrintable(error);
        m_program->setEnvironment(u"QT_QPA_PLATFORM"_s, u"wayland"_s);
        m_program->setEnvironment(u"WAYLAND_DISPLAY"_s, m_compositor.socketName());
    }

    // The preferred trigger of a shortcut in the portal's open session.
    QString triggerOf(const QString& id) const
    {
        const FakePortal::Session* session = m_portal->openSession();
        for (const PortalShortcut& shortcut :
             session ? session->shortcuts : QList<PortalShortcut>{})
            if (shortcut.id == id)
                return shortcut.options.value(u"preferred_trigger"_s).toString();
        return {};
    }
    bool bound(int sessions)
    {
        return waitUntil([&] {
            return m_portal->sessions.size() == sessions && m_portal->openSession() &&
                   m_portal->openSession()->shortcuts.size() == 22;
        });
    }

    verbalink::testing::WaylandCompositor m_compositor;
    std::unique_ptr<FakePortal> m_portal;
    std::unique_ptr<FakeNotificationServer> m_notes;
};

} // namespace

TEST_F(WaylandProgramTest, TranslatesBindsItsKeysThroughThePortalAndNotifies)
{
    test::TranslationTestService service;
    ASSERT_TRUE(service.listening());
    const QByteArray host = service.hostPort();
    writeSettings("[Software\\Verbalink]\nToLang=32831\nShowAvatars=96\n"
                  "[Software\\Verbalink\\Hosts]\nGoogle=" +
                  host + "\nGoogleTranslate=" + host + "\n");
    m_sim->directive(u"user bob de Bob Builder"_s);
    m_sim->directive(u"avatar bob on"_s);
    auto program = launch();
    ASSERT_TRUE(attached()) << qPrintable(log());
    EXPECT_TRUE(logShows(u"Hot keys: the desktop bound 22 keys"_s)) << qPrintable(log());

    // The default choice: twelve keys and ten voice digits with Ctrl+Shift.
    ASSERT_TRUE(bound(1));
    EXPECT_EQ(triggerOf(u"verbalink-5000"_s), u"CTRL+SHIFT+F1"_s);
    EXPECT_EQ(triggerOf(u"verbalink-5011"_s), u"CTRL+SHIFT+M"_s);

    m_sim->directive(u"type bob Hello"_s);
    EXPECT_TRUE(messagesShow(u"BODY 1 Hello\\r\\n( (flag:de)  [de] Hello )"_s))
        << qPrintable(readFile(messagesLog()));

    // A received message is one notification with the sender, the text and the picture.
    m_sim->directive(u"receive bob Hallo Welt"_s);
    ASSERT_TRUE(waitUntil([&] {
        return std::any_of(m_notes->shown.cbegin(), m_notes->shown.cend(),
                           [](const auto& note) { return note.body.contains(u"Hallo Welt"_s); });
    })) << qPrintable(log());
    const auto popup = std::find_if(m_notes->shown.cbegin(), m_notes->shown.cend(),
                                    [](const auto& note) { return !note.transient; });
    ASSERT_NE(popup, m_notes->shown.cend());
    EXPECT_EQ(popup->summary, u"Bob Builder"_s);
    EXPECT_GT(popup->imageWidth, 0);
    EXPECT_EQ(popup->imageBytes % 4, 0);

    // The translation switch key turns translation off: stored, and typing stays as typed.
    const qsizetype requests = service.requests().size();
    m_portal->activate(u"verbalink-5000"_s);
    EXPECT_TRUE(logShows(u"translation off"_s)) << qPrintable(log());
    EXPECT_TRUE(waitUntil([&] { return readFile(settingsFile()).contains(u"State=0"); }));
    EXPECT_TRUE(waitUntil([&] {
        return std::any_of(m_notes->shown.cbegin(), m_notes->shown.cend(), [](const auto& note) {
            return note.transient && note.body == u"Disable Translation"_s;
        });
    }));
    m_sim->directive(u"type bob Hello again"_s);
    waitUntil([] { return false; }, 1500);
    EXPECT_EQ(service.requests().size(), requests);
    EXPECT_FALSE(readFile(messagesLog()).contains(u"BODY 3 "));
    EXPECT_TRUE(terminate(*program)) << qPrintable(log());
}

TEST_F(WaylandProgramTest, TheAltChoiceBindsAltAndARefusalLeavesItRunning)
{
    writeSettings("[Software\\Verbalink]\nHotkeys=33362\n");
    auto program = launch();
    ASSERT_TRUE(bound(1)) << qPrintable(log());
    EXPECT_EQ(triggerOf(u"verbalink-5000"_s), u"ALT+F1"_s);
    EXPECT_EQ(triggerOf(u"verbalink-5100"_s), u"ALT+0"_s);
    ASSERT_TRUE(terminate(*program)) << qPrintable(log());

    // The desktop says no: a log line, and the program goes on.
    m_program->clearLog();
    m_portal->refuseBinding = true;
    program = launch();
    ASSERT_TRUE(attached());
    EXPECT_TRUE(logShows(u"Hot keys: the desktop portal refused the keys"_s)) << qPrintable(log());
    EXPECT_FALSE(waitUntil([&] { return program->state() == QProcess::NotRunning; }, 1000));

    // Without a tray on this desktop, starting it again opens the menu.
    EXPECT_TRUE(logShows(u"no system tray"_s)) << qPrintable(log());
    auto second = launch();
    ASSERT_TRUE(waitUntil([&] { return second->state() == QProcess::NotRunning; }));
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_TRUE(logShows(u"tray menu opened"_s)) << qPrintable(log());
    EXPECT_TRUE(terminate(*program)) << qPrintable(log());
}
