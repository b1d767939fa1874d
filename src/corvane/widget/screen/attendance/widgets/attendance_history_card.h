// One check-in session of the signed-in employee's day: a clock badge, "Check In" with its
// short time, "Check Out" with its time or "Active" while the session is open, and the
// session's duration with its day label.
#pragma once

#include "corvane/models/response/attendence_emlpoyee_list_response.h"

#include <QWidget>

namespace corvane {

class AttendanceHistoryCard final : public QWidget {
    Q_OBJECT
public:
    explicit AttendanceHistoryCard(const AttendenceEmlpoyeeListDataCheckInHistory& session,
                                   QWidget* parent = nullptr);

    // Whether the session is still open (no check-out yet).
    [[nodiscard]] static bool isOpen(const AttendenceEmlpoyeeListDataCheckInHistory& session);
};

} // namespace corvane
