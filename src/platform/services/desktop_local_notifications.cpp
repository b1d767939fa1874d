/*
 * Shows notifications through one tray icon, created on first need and reused afterwards. A click
 * on a message passes the stored payload to the tap handler. Without a widget application or a
 * tray that shows messages, a call does nothing.
 */
#include "platform/services/desktop_local_notifications.h"

#include <QApplication>
#include <QStyle>
#include <QSystemTrayIcon>

namespace platform::services {

DesktopLocalNotifications::~DesktopLocalNotifications() {
    // The pointer clears itself if the application deleted the icon first, and deleting null is
    // harmless.
    delete trayIcon_.data();
}

void DesktopLocalNotifications::show(int, const QString& title, const QString& body,
                                     const QString& payload) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) ||
        !QSystemTrayIcon::isSystemTrayAvailable() || !QSystemTrayIcon::supportsMessages())
        return;
    if (!trayIcon_) {
        QIcon icon = QApplication::windowIcon();
        if (icon.isNull())
            icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation);
        // Owned by the application so that it goes before the application does.
        trayIcon_ = new QSystemTrayIcon(icon, QCoreApplication::instance());
        // Connected once, with the icon. The handler is looked up at click time, so it may be set
        // or replaced later.
        QObject::connect(trayIcon_, &QSystemTrayIcon::messageClicked, trayIcon_, [this] {
            if (tapHandler_)
                tapHandler_(lastPayload_);
        });
        trayIcon_->show();
    }
    lastPayload_ = payload;
    trayIcon_->showMessage(title, body, QSystemTrayIcon::Information);
}

void DesktopLocalNotifications::setTapHandler(std::function<void(const QString& payload)> handler) {
    tapHandler_ = std::move(handler);
}

} // namespace platform::services
