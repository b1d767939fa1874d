// Notifications that the app itself shows (for example a push message received while open).
#pragma once

#include <QString>

#include <functional>

namespace platform::services {

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;
    // Shows a notification; does nothing where the system cannot show one. The payload comes
    // back to the tap handler when the user clicks the notification.
    virtual void show(int id, const QString& title, const QString& body,
                      const QString& payload) = 0;
    virtual void setTapHandler(std::function<void(const QString& payload)> handler) = 0;
};

} // namespace platform::services
