// One notification on the notification page: the admin or user badge, the title and its age,
// the kind, a divider and the message. Read records (`isRead` 1) are white with a light grey
// border; every other record is pale amber with a dashed amber border and an "UNREAD" strip
// along the right edge.
#pragma once

#include "corvane/models/entity/notification_list_notification.h"

#include <QWidget>

#include <functional>

namespace corvane {

class NotificationCard final : public QWidget {
    Q_OBJECT

public:
    NotificationCard(NotificationListNotification notification, bool isAdmin,
                     std::function<void()> onTap, QWidget* parent = nullptr);

    // Whether the card has the read look.
    [[nodiscard]] bool looksRead() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    NotificationListNotification notification_;
    bool isAdmin_ = false;
    std::function<void()> onTap_;
};

} // namespace corvane
