// Times the real verbalink program: from the chat client reporting a typed message (STATUS
// SENDING) to the program's SET CHATMESSAGE with the translated body, with a loopback
// translation service that answers at once. Prints the median, quartiles and maximum over N
// messages in microseconds, and the floor measured in the same run: one D-Bus round trip to the
// simulated client and one loopback HTTP exchange of the program's own translation request.
//   bench_outgoing_latency [N] [program]

#include "EventWait.h"
#include "PrivateBus.h"
#include "SimProcess.h"
#include "TranslationTestService.h"
#include "skype/dbus/SkypeDBusNames.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace verbalink;

namespace {

QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// "<ms> NEW <id> ..." and "<ms> BODY <id> ..." lines: the time of each id's first of each kind.
void collect(const QStringList& lines, QHash<QString, qint64>& typed, QHash<QString, qint64>& set)
{
    for (const QString& line : lines) {
        const QStringList parts = line.split(u' ');
        if (parts.size() < 3)
            continue;
        QHash<QString, qint64>& target = parts[1] == u"NEW" ? typed : set;
        if (!target.contains(parts[2]))
            target.insert(parts[2], parts[0].toLongLong());
    }
}

struct Spread {
    qint64 median = 0;
    qint64 low = 0;
    qint64 high = 0;
    qint64 max = 0;
};

Spread spreadOf(QList<qint64> values)
{
    if (values.isEmpty())
        return {};
    std::sort(values.begin(), values.end());
    const auto at = [&](double q) {
        return values[qsizetype(q * double(values.size() - 1))];
    };
    return {at(0.5), at(0.25), at(0.75), values.last()};
}

template <typename Step>
QList<qint64> timeEach(int count, Step step)
{
    QList<qint64> micros;
    for (int i = 0; i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (!step())
            return {};
        micros.append(std::chrono::duration_cast<std::chrono::microseconds>(
                          std::chrono::steady_clock::now() - start)
                          .count());
    }
    return micros;
}

// A PING to the simulated client and its answer, as the program's own commands travel.
bool busRoundTrip(QDBusConnection& bus)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(skypedbus::apiService(), skypedbus::apiPath(),
                                       skypedbus::apiInterface(), skypedbus::invokeMethod());
    call << QStringLiteral("PING");
    return bus.call(call).type() == QDBusMessage::ReplyMessage;
}

// Sends the recorded request on a fresh loopback connection and reads the answer to its end.
bool httpExchange(quint16 port, const QByteArray& request)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
              ::send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL) ==
                  ssize_t(request.size());
    char buffer[4096];
    qint64 received = 0;
    for (ssize_t n = 0; ok && (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;)
        received += n;
    ::close(fd);
    return ok && received > 0;
}

void printSpread(const char* what, const Spread& spread)
{
    std::printf("%s: median %lld us, quartiles %lld-%lld us, max %lld us\n", what,
                static_cast<long long>(spread.median), static_cast<long long>(spread.low),
                static_cast<long long>(spread.high), static_cast<long long>(spread.max));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 100;
    const QString executable =
        argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(VERBALINK_EXECUTABLE);

    testing::PrivateBus bus;
    QString error;
    if (!bus.start(error)) {
        std::fprintf(stderr, "bus: %s\n", qPrintable(error));
        return 1;
    }
    QTemporaryDir home;
    const QString messages = home.filePath(QStringLiteral("messages.log"));
    testing::SimProcess sim(bus.address());
    if (!sim.start({QStringLiteral("--messages"), messages, QStringLiteral("--timestamps-us")},
                   error)) {
        std::fprintf(stderr, "simulator: %s\n", qPrintable(error));
        return 1;
    }
    sim.directive(QStringLiteral("user bob de Bob"));
    test::TranslationTestService service;
    const QByteArray host = service.hostPort();
    QDir().mkpath(home.filePath(QStringLiteral("config/Verbalink")));
    QDir().mkpath(home.filePath(QStringLiteral("runtime")));
    {
        QFile settings(home.filePath(QStringLiteral("config/Verbalink/Verbalink.conf")));
        settings.open(QIODevice::WriteOnly);
        settings.write(
            "[Software\\Verbalink]\nToLang=32831\n[Software\\Verbalink\\Hosts]\nGoogle=" + host +
            "\nGoogleTranslate=" + host + "\n");
    }
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    env.insert(QStringLiteral("HOME"), home.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.start(executable, {});
    testing::waitUntil([] { return false; }, 1500);

    QHash<QString, qint64> typed;
    QHash<QString, qint64> set;
    for (int i = 0; i < count; ++i) {
        sim.directive(u"type bob Hello number " + QString::number(i));
        const bool done = testing::waitUntil([&] {
            typed.clear();
            set.clear();
            collect(readLines(messages), typed, set);
            return set.size() > i;
        });
        if (!done) {
            std::fprintf(stderr, "message %d was not replaced\n", i);
            break;
        }
    }
    program.terminate();
    program.waitForFinished(5000);

    QList<qint64> latencies;
    for (auto it = set.cbegin(); it != set.cend(); ++it) {
        if (typed.contains(it.key()))
            latencies.append(it.value() - typed.value(it.key()));
    }
    const QList<test::TranslationTestService::Request> requests = service.requests();
    if (latencies.isEmpty() || requests.isEmpty())
        return 1;

    // The floor, with the program gone so that nothing else competes for the two peers.
    QDBusConnection floorBus =
        QDBusConnection::connectToBus(bus.address(), QStringLiteral("bench-floor"));
    const Spread roundTrip = spreadOf(timeEach(count, [&] { return busRoundTrip(floorBus); }));
    const QByteArray request = requests.last().bytes;
    const Spread exchange =
        spreadOf(timeEach(count, [&] { return httpExchange(service.port(), request); }));
    const Spread latency = spreadOf(latencies);
    std::printf("typed to replaced body over %lld messages (%s)\n",
                static_cast<long long>(latencies.size()), qPrintable(executable));
    printSpread("  latency", latency);
    printSpread("  floor, one D-Bus round trip", roundTrip);
    std::printf("  floor, one loopback HTTP exchange of %lld bytes",
                static_cast<long long>(request.size()));
    printSpread("", exchange);
    const qint64 floor = roundTrip.median + exchange.median;
    std::printf("  median latency / floor (%lld us): %.1f\n", static_cast<long long>(floor),
                floor > 0 ? double(latency.median) / double(floor) : 0.0);
    return 0;
}
