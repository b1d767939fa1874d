// The one entry to attendance: registers the attendance controller (the first registration
// loads and starts the live timer; the screen never removes it) and shows, by the stored login
// type (else `userType`), the owner's staff report ("garage", "shop") or the signed-in
// employee's own attendance (every other role).
#pragma once

#include "platform/state/rx.h"
#include "platform/state/subscription.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace corvane {

class AttendanceController;

class AttendanceScreen final : public QWidget {
    Q_OBJECT
public:
    explicit AttendanceScreen(QString userType = QStringLiteral("employee"),
                              QWidget* parent = nullptr);
    ~AttendanceScreen() override;

    // The role that chose the view: the stored login type, else `userType`, lower-cased.
    [[nodiscard]] const QString& role() const { return role_; }
    [[nodiscard]] bool showsStaffReport() const;
    [[nodiscard]] QWidget* view() const { return view_; }
    // Whether `role` sees the staff report rather than its own attendance.
    [[nodiscard]] static bool isOwnerRole(const QString& role);
    // A shell's scroll requests: each change of `requests` while `shown()` answers true brings
    // the own attendance back to its top. `requests` must outlive the screen.
    void followScrollRequests(platform::state::Rx<int>& requests, std::function<bool()> shown);

private:
    std::shared_ptr<AttendanceController> controller_;
    QString role_;
    QWidget* view_ = nullptr;
    platform::state::Subscription scrollRequests_;
};

} // namespace corvane
