// Desktop notifications and the hot-key feedback through them, against a fake notification
// server on a private bus.

#include "platform/DesktopNotifications.h"

#include "EventWait.h"
#include "FakeNotificationServer.h"
#include "PrivateBus.h"
#include "platform/NotificationFeedback.h"

#include <QThread>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace verbalink;
using verbalink::testing::FakeNotificationServer;
using verbalink::testing::PrivateBus;
using verbalink::testing::waitUntil;

namespace {

class DesktopNotificationsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(m_bus.start(error)) << qPrintable(error);
        // The server answers from a thread of its own, as another process would.
        m_server = std::make_unique<FakeNotificationServer>(m_bus.connect());
        m_thread.start();
        m_server->moveToThread(&m_thread);
        ASSERT_TRUE(m_server->start(error)) << qPrintable(error);
    }
    void TearDown() override
    {
        m_thread.quit();
        m_thread.wait();
    }

    PrivateBus m_bus;
    QThread m_thread;
    std::unique_ptr<FakeNotificationServer> m_server;
};

DesktopNotifications::Note note(const QString& summary, const QString& body,
                                DesktopNotifications::Image image = {})
{
    DesktopNotifications::Note note;
    note.summary = summary;
    note.body = body;
    note.image = std::move(image);
    return note;
}

DesktopNotifications::Image square(int side, qsizetype missing = 0)
{
    return {side, side, 4 * side, QByteArray(4 * side * side - missing, '\x7f')};
}

TEST_F(DesktopNotificationsTest, EachKeyReplacesItsOwnEarlierNotification)
{
    DesktopNotifications notifications(m_bus.connect());
    ASSERT_TRUE(DesktopNotifications::offeredOn(m_bus.connect()));
    const struct {
        const char* key;
        const char* body;
        uint replaced; // the id of the key's earlier notification, 0 for the first
    } cases[] = {{"bob", "one", 0},
                 {"carol", "two", 0},
                 {"bob", "three", 1},
                 {"bob", "four", 1},
                 {"carol", "five", 2}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.body);
        const qsizetype before = m_server->shownCount();
        ASSERT_TRUE(notifications.show(QString::fromLatin1(row.key),
                                       note(u"Sender"_s, QString::fromLatin1(row.body))));
        ASSERT_TRUE(waitUntil([&] { return m_server->shownCount() > before; }));
        EXPECT_EQ(m_server->shown.last().replaced, row.replaced);
        EXPECT_EQ(m_server->shown.last().body, QString::fromLatin1(row.body));
    }
}

TEST_F(DesktopNotificationsTest, TheTextIsPlainAndOnlyAWholeImageIsSent)
{
    DesktopNotifications notifications(m_bus.connect());
    const struct {
        const char* name;
        DesktopNotifications::Image image;
        int width;
    } cases[] = {{"whole", square(8), 8},
                 {"none", {}, 0},
                 {"short by a byte", square(8, 1), 0},
                 {"stride below a row", {8, 8, 16, QByteArray(256, 'x')}, 0}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const qsizetype before = m_server->shownCount();
        ASSERT_TRUE(notifications.show(u"bob"_s, note(u"Bob"_s, u"<b>5 > 3 & x</b>"_s, row.image)));
        ASSERT_TRUE(waitUntil([&] { return m_server->shownCount() > before; }));
        const FakeNotificationServer::Shown& shown = m_server->shown.last();
        EXPECT_EQ(shown.summary, u"Bob"_s);
        // A server that reads markup shows the characters, not bold text.
        EXPECT_EQ(shown.body, u"&lt;b&gt;5 &gt; 3 &amp; x&lt;/b&gt;"_s);
        EXPECT_EQ(shown.imageWidth, row.width);
        EXPECT_EQ(shown.imageBytes, row.width ? row.image.rgba.size() : 0);
        EXPECT_FALSE(shown.transient);
        EXPECT_EQ(shown.timeoutMs, -1);
    }
}

TEST_F(DesktopNotificationsTest, FeedbackIsShortTransientAndReplacesTheLastOne)
{
    NotificationFeedback feedback(m_bus.connect());
    feedback.showFeedback(u"Disable Translation"_s);
    feedback.showFeedback(u"Voice type: Disabled"_s);
    ASSERT_TRUE(waitUntil([&] { return m_server->shownCount() == 2; }));
    EXPECT_TRUE(m_server->shown.last().transient);
    EXPECT_EQ(m_server->shown.last().timeoutMs, 1000);
    EXPECT_EQ(m_server->shown.last().replaced, m_server->shown.first().id);
    EXPECT_EQ(m_server->shown.last().body, u"Voice type: Disabled"_s);
}

TEST_F(DesktopNotificationsTest, AServerSlowToAnswerHoldsNothingUpAndKeysStillReplace)
{
    DesktopNotifications notifications(m_bus.connect());
    m_server->holdAnswers();
    // Each call returns before the server answers, which it does only once all three are made.
    ASSERT_TRUE(notifications.show(u"bob"_s, note(u"Bob"_s, u"one"_s)));
    ASSERT_TRUE(notifications.show(u"bob"_s, note(u"Bob"_s, u"two"_s)));
    ASSERT_TRUE(notifications.show(u"bob"_s, note(u"Bob"_s, u"three"_s)));
    ASSERT_TRUE(notifications.show(u"carol"_s, note(u"Carol"_s, u"four"_s)));
    ASSERT_TRUE(waitUntil([&] { return m_server->shownCount() == 2; }));
    m_server->answerHeld();
    // Bob's newest note waited for the id of his first; the one in between was never shown.
    ASSERT_TRUE(waitUntil([&] { return m_server->shownCount() == 3; }));
    const struct {
        const char* body;
        uint replaced;
    } expected[] = {{"one", 0}, {"four", 0}, {"three", 1}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m_server->shown[i].body, QString::fromLatin1(expected[i].body));
        EXPECT_EQ(m_server->shown[i].replaced, expected[i].replaced);
    }
}

TEST(DesktopNotificationsOffer, WithoutAServerNothingIsShown)
{
    PrivateBus bus;
    QString error;
    ASSERT_TRUE(bus.start(error)) << qPrintable(error);
    EXPECT_FALSE(DesktopNotifications::offeredOn(bus.connect()));
    // A bus that cannot carry the call says so at once.
    {
        DesktopNotifications unconnected(
            QDBusConnection::connectToBus(u"unix:path=/nonexistent/verbalink-bus"_s, u"none"_s));
        EXPECT_FALSE(unconnected.show(u"bob"_s, note(u"Bob"_s, u"Hi"_s)));
    }
    QDBusConnection::disconnectFromBus(u"none"_s);
}

} // namespace
