// Local notifications as messages of a system tray icon, where the desktop has a tray that
// shows messages; nothing otherwise. The icon is created with the first notification.
#pragma once

#include "platform/services/local_notifications.h"

#include <QPointer>

class QSystemTrayIcon;

namespace platform::services {

class DesktopLocalNotifications final : public LocalNotifications {
public:
    DesktopLocalNotifications() = default;
    ~DesktopLocalNotifications() override;
    void show(int id, const QString& title, const QString& body, const QString& payload) override;
    void setTapHandler(std::function<void(const QString& payload)> handler) override;

private:
    QPointer<QSystemTrayIcon> trayIcon_;
    QString lastPayload_;
    std::function<void(const QString&)> tapHandler_;
};

} // namespace platform::services
