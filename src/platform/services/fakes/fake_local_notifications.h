// Local notifications recorded instead of shown; a test taps one with tap().
#pragma once

#include "platform/services/local_notifications.h"

#include <QList>

namespace platform::services {

struct ShownNotification {
    int id = 0;
    QString title;
    QString body;
    QString payload;
};

class FakeLocalNotifications final : public LocalNotifications {
public:
    void show(int id, const QString& title, const QString& body, const QString& payload) override {
        shown_.append({id, title, body, payload});
    }
    void setTapHandler(std::function<void(const QString& payload)> handler) override {
        tapHandler_ = std::move(handler);
    }

    [[nodiscard]] const QList<ShownNotification>& shown() const { return shown_; }
    // Runs the tap handler with the payload; false when none is set.
    bool tap(const QString& payload) {
        if (!tapHandler_)
            return false;
        tapHandler_(payload);
        return true;
    }

private:
    QList<ShownNotification> shown_;
    std::function<void(const QString&)> tapHandler_;
};

} // namespace platform::services
