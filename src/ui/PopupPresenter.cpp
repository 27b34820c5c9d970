#include "ui/PopupPresenter.h"

#include "features/popups/PopupContentSource.h"
#include "features/popups/PopupStack.h"
#include "ui/NotificationPopup.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QScreen>

namespace verbalink {

namespace {

// Each lookup may wait seconds for the contacts; later messages must not queue behind it.
constexpr int LookupThreads = 16;

// The picture a notification carries: small enough for any bus message.
constexpr int NotificationPictureSize = 128;

} // namespace

PopupPresenter::PopupPresenter(std::shared_ptr<PopupContentSource> source,
                               std::function<int()> popupSize)
    : m_source(std::move(source)), m_popupSize(std::move(popupSize)),
      m_stack(std::make_shared<PopupStack>())
{
    m_pool.setMaxThreadCount(LookupThreads);
    // Without a notification server the compositor places the popup windows as it likes.
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!windowsPlaceThemselves() && DesktopNotifications::offeredOn(bus))
        m_notifications = std::make_unique<DesktopNotifications>(bus);
}

bool PopupPresenter::windowsPlaceThemselves()
{
    return !QGuiApplication::platformName().startsWith(u"wayland");
}

PopupPresenter::~PopupPresenter()
{
    shutdown();
}

void PopupPresenter::handle(const QString& text, const QString& partner)
{
    if (m_stopped)
        return;
    m_pool.start([this, text, partner] {
        const PopupContent content = m_source->prepare(text, partner);
        // Decoded here, so a large picture does not hold up the GUI thread.
        const QImage picture =
            content.picturePath.isEmpty() ? QImage() : QImage(content.picturePath);
        QMetaObject::invokeMethod(
            &m_gui, [this, content, picture, partner] { open(content, picture, partner); },
            Qt::QueuedConnection);
    });
}

void PopupPresenter::shutdown()
{
    m_stopped = true;
    m_pool.waitForDone();
}

void PopupPresenter::notify(const PopupContent& content, const QImage& picture,
                            const QString& partner)
{
    DesktopNotifications::Note note;
    note.summary = content.senderName.isEmpty() ? partner : content.senderName;
    note.body = content.message;
    if (!picture.isNull()) {
        const QImage rgba = picture
                                .scaled(NotificationPictureSize, NotificationPictureSize,
                                        Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_RGBA8888);
        note.image = {
            rgba.width(), rgba.height(), int(rgba.bytesPerLine()),
            QByteArray(reinterpret_cast<const char*>(rgba.constBits()), rgba.sizeInBytes())};
    }
    // A later message from the same sender replaces the earlier one.
    m_notifications->show(partner, note);
}

void PopupPresenter::open(const PopupContent& content, const QImage& picture,
                          const QString& partner)
{
    const int size = m_popupSize();
    if (m_stopped || size <= 0)
        return;
    if (m_notifications)
        return notify(content, picture, partner);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    auto popup = std::make_unique<NotificationPopup>(
        content, picture, size, m_stack,
        NotificationPopup::Screen{screen->geometry(), screen->availableGeometry()});
    NotificationPopup* shown = popup.get();
    m_popups.push_back(std::move(popup));
    // Deleted later: the signal comes from inside the popup's own timer slot.
    QObject::connect(
        shown, &NotificationPopup::finished, &m_gui,
        [this, shown] {
            m_popups.remove_if([shown](const auto& popup) { return popup.get() == shown; });
        },
        Qt::QueuedConnection);
    shown->start();
}

} // namespace verbalink
